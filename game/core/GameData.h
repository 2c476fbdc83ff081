// Loads and checks every data asset under assets/data. Call it once the scene's templates are
// registered, so that the names the data gives are checked against them.
//
//   game::GameData data = game::GameData::Load();        // logs every broken asset
//   auto table = data.LootTable("main");                 // null when missing or broken
//   for (auto& pack : data.SpawnTables()) ...
//
// Assets are the shared instances of eng::DataAssets; an asset that breaks a rule is logged
// with its file and field and left out of GameData, and play goes on without it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Enemy/EnemyGroupPack.h"
#include "Enemy/EnemyParameter.h"
#include "core/DataCheck.h"
#include "core/EvolutionItem.h"
#include "core/EvolutionTree.h"
#include "core/LevelUpItem.h"
#include "core/LevelUpLootTable.h"
#include "core/WeaponParameter.h"

namespace game {

class GameData {
public:
    template <class T>
    using Assets = std::map<std::string, std::shared_ptr<T>>;

    // Loads every asset of every data folder and checks the rules; broken assets are logged and left out.
    static GameData Load(TemplateCheck mode = TemplateCheck::Required);

    // One line per asset or table slot left out, or folder not understood, in load order.
    const std::vector<std::string>& Errors() const { return errors_; }
    // One line per thing that loads but that play has to make up for (a card the lottery never
    // draws, too few different cards), naming file and field.
    const std::vector<std::string>& Warnings() const { return warnings_; }

    // A weapon kind's base damage and critical values by id ("mana_bullet").
    std::shared_ptr<WeaponParameter> WeaponParam(const std::string& id) const { return Find(weaponParams_, id); }
    // A level-up card by id.
    std::shared_ptr<LevelUpItem> Item(const std::string& id) const { return Find(items_, id); }
    // A loot table by id ("main").
    std::shared_ptr<LevelUpLootTable> LootTable(const std::string& id) const { return Find(lootTables_, id); }
    // An evolution card by id.
    std::shared_ptr<EvolutionItem> EvoItem(const std::string& id) const { return Find(evoItems_, id); }
    // An evolution tree by id ("mana_bullet").
    std::shared_ptr<EvolutionTree> Tree(const std::string& id) const { return Find(trees_, id); }
    // The first tree (by id) of a weapon kind; null when the kind does not evolve.
    std::shared_ptr<EvolutionTree> TreeFor(WeaponType type) const;
    // An enemy template's values by id ("bat").
    std::shared_ptr<EnemyParameter> EnemyParam(const std::string& id) const { return Find(enemyParams_, id); }
    // The first values (by id) of an enemy kind; null when none loaded. A kind has as many as it
    // has templates.
    std::shared_ptr<EnemyParameter> EnemyParamFor(EnemyType type) const;
    // Every spawn table that loaded, by id.
    std::vector<std::shared_ptr<EnemyGroupPack>> SpawnTables() const;

    // Every weapon parameter asset that loaded, by id.
    const Assets<WeaponParameter>& WeaponParams() const { return weaponParams_; }
    // Every level-up card that loaded, by id.
    const Assets<LevelUpItem>& Items() const { return items_; }
    // Every loot table that loaded, by id.
    const Assets<LevelUpLootTable>& LootTables() const { return lootTables_; }
    // Every evolution card that loaded, by id.
    const Assets<EvolutionItem>& EvoItems() const { return evoItems_; }
    // Every evolution tree that loaded, by id.
    const Assets<EvolutionTree>& Trees() const { return trees_; }
    // Every enemy kind's values that loaded, by id.
    const Assets<EnemyParameter>& EnemyParams() const { return enemyParams_; }
    // Every spawn table that loaded, by id.
    const Assets<EnemyGroupPack>& SpawnTablePacks() const { return spawnTables_; }

    // The data folders the game reads, under assets/data.
    static std::vector<std::string> Folders();

private:
    template <class T>
    static std::shared_ptr<T> Find(const Assets<T>& m, const std::string& id) {
        auto it = m.find(id);
        return it == m.end() ? nullptr : it->second;
    }
    template <class T>
    void LoadFolder(Assets<T>& into);
    template <class T, class CheckFn>
    void Recheck(Assets<T>& assets, CheckFn check);
    void LeaveOutBrokenCards();
    void CheckReferences();
    void CheckWarnings();
    void CheckUnknownFolders();
    void LeaveOut(const std::string& message);
    void Warn(const std::string& message);

    Assets<WeaponParameter> weaponParams_;
    Assets<LevelUpItem> items_;
    Assets<LevelUpLootTable> lootTables_;
    Assets<EvolutionItem> evoItems_;
    Assets<EvolutionTree> trees_;
    Assets<EnemyParameter> enemyParams_;
    Assets<EnemyGroupPack> spawnTables_;
    std::vector<std::string> errors_;
    std::vector<std::string> warnings_;
};

}  // namespace game
