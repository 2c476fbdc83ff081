/*
 * Loads the data folders into maps keyed by asset id, drops what breaks a rule and collects the
 * errors and warnings. Load drives it in a fixed order: read all folders, recheck cards, empty the
 * loot table slots of dropped cards, then recheck the tables and trees that hold cards. A broken
 * asset does not stop the load; it is recorded and left out, so callers get whatever passed. The
 * lookups at the end search these maps by weapon or enemy type.
 */
#include "core/GameData.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/core/DataAssets.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace game {
namespace {

template <class T>
std::string FileOf(const std::string& id) {
    return (std::filesystem::path("data") / T::kFolder / (id + ".json")).string();
}

std::vector<std::string> JsonIds(const std::filesystem::path& dir) {
    std::vector<std::string> ids;
    // With an error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code ec;
    for (auto& e : std::filesystem::directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().extension() == ".json") ids.push_back(e.path().stem().string());
    // Directory order is unspecified; sorting makes loading and its messages follow the same order
    // on every machine.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Compares addresses as well as names: a different object under the same id does not count as
// kept. Null is never kept.
template <class T>
bool Kept(const GameData::Assets<T>& assets, const T* a) {
    if (!a) return false;
    auto it = assets.find(a->name);
    return it != assets.end() && it->second.get() == a;
}

}  // namespace

// Has to name every folder that Load reads, or CheckUnknownFolders would report that folder's
// files as unread.
std::vector<std::string> GameData::Folders() {
    return {WeaponParameter::kFolder, LevelUpItem::kFolder,    LevelUpLootTable::kFolder, EvolutionItem::kFolder,
            EvolutionTree::kFolder,   EnemyParameter::kFolder, EnemyGroupPack::kFolder};
}

GameData GameData::Load(TemplateCheck mode) {
    GameData d;
    d.LoadFolder(d.weaponParams_);
    d.LoadFolder(d.items_);
    d.LoadFolder(d.evoItems_);
    d.LoadFolder(d.lootTables_);
    d.LoadFolder(d.trees_);
    d.LoadFolder(d.enemyParams_);
    d.LoadFolder(d.spawnTables_);

    // Assets may have been read before the templates they name were registered; check them
    // again now, cards before the tables and trees that hold them.
    d.Recheck(d.items_, [mode](const LevelUpItem& a, const DataCheck& c) { LevelUpItem::Check(a, c, mode); });
    d.Recheck(d.evoItems_, [mode](const EvolutionItem& a, const DataCheck& c) { EvolutionItem::Check(a, c, mode); });
    // Must follow the card rechecks, which decide what is kept, and precede the table recheck, so
    // that tables are judged with their slots already emptied.
    d.LeaveOutBrokenCards();
    d.Recheck(d.lootTables_, [](const LevelUpLootTable& a, const DataCheck& c) { LevelUpLootTable::Check(a, c); });
    d.Recheck(d.trees_, [](const EvolutionTree& a, const DataCheck& c) { EvolutionTree::Check(a, c); });
    d.Recheck(d.spawnTables_, [mode](const EnemyGroupPack& a, const DataCheck& c) { EnemyGroupPack::Check(a, c, mode); });
    // Trees still point to cards that the recheck dropped from the card map, so passing
    // EvolutionTree::Check is not enough to keep them.
    d.CheckReferences();

    // Tested after the recheck, so tables dropped there count as absent too.
    if (d.spawnTables_.empty())
        d.LeaveOut(std::string("data/") + EnemyGroupPack::kFolder + ": expected at least one spawn table");
    d.CheckUnknownFolders();
    // Runs last so that warnings concern only assets that stayed in.
    d.CheckWarnings();
    return d;
}

template <class T>
void GameData::LoadFolder(Assets<T>& into) {
    for (const std::string& id : JsonIds(eng::Resources::Root() / "data" / T::kFolder)) {
        if (auto a = eng::DataAssets::Get<T>(id))
            into[id] = a;
        else
            errors_.push_back(FileOf<T>(id) + ": left out (its error is in the log)");
    }
}

// Each asset is checked under the path rebuilt from its id. One that throws is reported and erased
// from this load's map; erase returns the next iterator, so the loop steps forward itself only
// after a success.
template <class T, class CheckFn>
void GameData::Recheck(Assets<T>& assets, CheckFn check) {
    for (auto it = assets.begin(); it != assets.end();) {
        try {
            check(*it->second, DataCheck(FileOf<T>(it->first)));
            ++it;
        } catch (const eng::DataError& e) {
            LeaveOut(e.what());
            it = assets.erase(it);
        }
    }
}

void GameData::LeaveOutBrokenCards() {
    // A card that fails once every template is known leaves its slots empty, not its tables.
    for (auto& [id, table] : lootTables_) {
        // Added to the errors directly, because LeaveOut would report the line a second time.
        for (const std::string& line : table->leftOut) errors_.push_back(line);  // logged when it was read
        // The loaded table is shared by every load of the process (a reload reads it again), so
        // the slots are emptied in this load's own copy.
        table = std::make_shared<LevelUpLootTable>(*table);
        // Tests the card's address against this load's card map, so a card dropped by the recheck
        // fails here.
        auto kept = [this](const LevelUpItem& card) { return Kept(items_, &card); };
        for (const std::string& line : table->LeaveOutMisplacedCards(DataCheck(FileOf<LevelUpLootTable>(id)), kept))
            LeaveOut(line);
    }
}

// Drops a whole tree when one of its steps holds a card that is no longer kept. Both loops stop at
// the first such step, so a tree yields one error, naming for example "tree[0].route[2].evoItem".
void GameData::CheckReferences() {
    for (auto it = trees_.begin(); it != trees_.end();) {
        std::string bad;
        const auto& routes = it->second->tree;
        for (size_t r = 0; r < routes.size() && bad.empty(); ++r)
            for (size_t s = 0; s < routes[r].route.size() && bad.empty(); ++s)
                if (!Kept(evoItems_, routes[r].route[s].evoItem.get()))
                    bad = "tree[" + std::to_string(r) + "].route[" + std::to_string(s) + "].evoItem";
        if (bad.empty()) {
            ++it;
            continue;
        }
        LeaveOut(FileOf<EvolutionTree>(it->first) + ": field \"" + bad + "\": expected a card that passed its own checks");
        it = trees_.erase(it);
    }
}

// Reports each JSON file in a data folder that no type claims, which catches a misspelled folder
// name. An unknown folder without JSON files passes silently.
void GameData::CheckUnknownFolders() {
    std::vector<std::string> known = Folders();
    std::error_code ec;
    std::vector<std::filesystem::path> dirs;
    for (auto& e : std::filesystem::directory_iterator(eng::Resources::Root() / "data", ec))
        if (e.is_directory()) dirs.push_back(e.path());
    std::sort(dirs.begin(), dirs.end());
    for (const auto& dir : dirs) {
        std::string folder = dir.filename().string();
        if (std::find(known.begin(), known.end(), folder) != known.end()) continue;
        for (const std::string& id : JsonIds(dir))
            LeaveOut("data/" + folder + "/" + id + ".json: no data type reads the folder \"" + folder + "\"");
    }
}

void GameData::CheckWarnings() {
    for (const auto& [id, item] : items_)
        for (const std::string& line : LevelUpItem::Warnings(*item, DataCheck(FileOf<LevelUpItem>(id)))) Warn(line);
    for (const auto& [id, table] : lootTables_)
        for (const std::string& line : LevelUpLootTable::Warnings(*table, DataCheck(FileOf<LevelUpLootTable>(id))))
            Warn(line);
}

void GameData::Warn(const std::string& message) {
    eng::LogWarning("{}", message);
    warnings_.push_back(message);
}

// Only reports and records the message; taking the asset out of its map is the caller's job.
void GameData::LeaveOut(const std::string& message) {
    eng::DataAssets::ReportError(message);
    errors_.push_back(message);
}

// If several trees name the same weapon, the first in the map's order wins; null means that none
// does. The caller shares the tree with this object, so steps it marks as taken show up here as
// well.
std::shared_ptr<EvolutionTree> GameData::TreeFor(WeaponType type) const {
    for (const auto& [id, t] : trees_)
        if (t->WeaponType == type) return t;
    return nullptr;
}

// Follows the same rule as TreeFor: the first match in map order, or null.
std::shared_ptr<EnemyParameter> GameData::EnemyParamFor(EnemyType type) const {
    for (const auto& [id, p] : enemyParams_)
        if (p->EnemyType == type) return p;
    return nullptr;
}

// The list is new, but its pointers share the tables held here.
std::vector<std::shared_ptr<EnemyGroupPack>> GameData::SpawnTables() const {
    std::vector<std::shared_ptr<EnemyGroupPack>> out;
    for (const auto& [id, p] : spawnTables_) out.push_back(p);
    return out;
}

}  // namespace game
