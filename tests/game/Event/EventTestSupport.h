// The event screens for tests: one plain weapon template per weapon kind, level-up cards and loot
// tables made in code, and a fixture with the whole run's frame: the keyboard reader, the player,
// the game manager with every screen and the player's display built by BuildEventScreens.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Event/GameClearEventControl.h"
#include "Event/GameOverEventControl.h"
#include "Event/GameStartEventControl.h"
#include "Event/LevelupEventControl.h"
#include "Event/LevelupItemElement.h"
#include "Player/PlayerManager.h"
#include "Player/Weapon/WeaponBase.h"
#include "core/GameManager.h"
#include "core/LevelUpItem.h"
#include "core/LevelUpLootTable.h"
#include "core/RemainTimer.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "scene/EventScreens.h"
#include "support/EngineFixture.h"
#include "typing/PlayerKeyTypeControl.h"

namespace test {

using Card = std::shared_ptr<game::LevelUpItem>;

// "Test.Weapon.manaBullet" and so on: a plain weapon of each kind, named "<kind> Name".
inline std::string WeaponTemplate(game::WeaponType kind) { return "Test.Weapon." + game::EnumName(kind); }

inline void RegisterTestWeapons() {
    for (int k = 0; k < game::EnumCount<game::WeaponType>(); ++k) {
        auto kind = static_cast<game::WeaponType>(k);
        std::string name = WeaponTemplate(kind);
        std::string display = game::EnumName(kind) + " Name";
        eng::Templates::Register(
            name,
            [kind, display](const eng::TemplateInfo& info) {
                eng::GameObject* root = eng::GameObject::Create(info.name);
                auto* w = root->AddComponent<game::WeaponBase>();
                w->type = kind;
                w->weaponName = display;
                w->damages = {{game::ElementType::kinetic, 10}};
                return root;
            },
            eng::TemplateInfo{name, {{"type", game::EnumName(kind)}, {"weaponName", display}}, {}});
    }
}

inline Card MakeCard(game::LevelUpItem::ItemType type, game::WeaponType kind, const std::string& id, int rarity = 1) {
    auto card = std::make_shared<game::LevelUpItem>();
    card->itemType = type;
    card->weapon = WeaponTemplate(kind);
    card->name = id;
    card->itemName = id + " title";
    card->description = id + " text";
    card->rarity = rarity;
    card->upgradeData1.upgradeType = game::LevelUpUpgradeType::damage;
    card->upgradeData1.upgradeParamater = 0.1f;
    return card;
}

inline Card NewWeaponCard(game::WeaponType kind) {
    return MakeCard(game::LevelUpItem::ItemType::newWeapon, kind, "new_" + game::EnumName(kind));
}

inline Card UpgradeCard(game::WeaponType kind, const std::string& id, int rarity = 1) {
    return MakeCard(game::LevelUpItem::ItemType::upgrade, kind, id, rarity);
}

// A record of `perRarity` drawable cards for each rarity (plus the never-drawn last card).
inline game::LevelUpItemChildArray Record(game::WeaponType kind, int perRarity) {
    game::LevelUpItemChildArray rec;
    for (int rarity = 1; rarity <= 3; ++rarity) {
        auto& cards = rarity == 1 ? rec.rarity1Items : rarity == 2 ? rec.rarity2Items : rec.rarity3Items;
        for (int i = 0; i <= perRarity; ++i)
            cards.push_back(UpgradeCard(kind, game::EnumName(kind) + "_r" + std::to_string(rarity) + "_" +
                                                  std::to_string(i), rarity));
    }
    return rec;
}

// Weights 70, 25, 5; a new-weapon card for every kind; a record with `perRarity` drawable cards
// per rarity for every kind that has a record of its own; a dummy card.
inline std::shared_ptr<game::LevelUpLootTable> MakeTable(int perRarity = 3) {
    auto t = std::make_shared<game::LevelUpLootTable>();
    t->name = "test";
    t->lotteryProbability = {70, 25, 5};
    for (int k = 0; k < game::EnumCount<game::WeaponType>(); ++k)
        t->newWeaponList.push_back(NewWeaponCard(static_cast<game::WeaponType>(k)));
    using W = game::WeaponType;
    t->bulletUpgradeList = Record(W::manaBullet, perRarity);
    t->orbitOrbUpgradeList = Record(W::orbitOrb, perRarity);
    t->familiarFairyUpgradeList = Record(W::familiarFairy, perRarity);
    t->jacksFieldUpgradeList = Record(W::jacksField, perRarity);
    t->pulseWaveUpgradeList = Record(W::pulseWave, perRarity);
    t->cometUpgradeList = Record(W::comet, perRarity);
    t->familiarWolfUpgradeList = Record(W::familiarWolf, perRarity);
    t->windCutterUpgradeList = Record(W::windCutter, perRarity);
    t->mineVoltUpgradeList = Record(W::mineVolt, perRarity);
    t->tornadeTrapUpgradeList = Record(W::tornadoTrap, perRarity);
    t->dummy = MakeCard(game::LevelUpItem::ItemType::dropItem, W::manaBullet, "dummy");
    return t;
}

// The run's frame with every event screen, on a portrait 1080 x 1920 screen.
class EventSceneFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Input::SetScreenSize(1080, 1920);
        RegisterTestWeapons();
        table = MakeTable();
    }
    void TearDown() override {
        eng::Input::SetScreenSize(1080, 1920);
        EngineFixture::TearDown();
    }

    // Builds the scene and runs its first frame (the start screen is up, waiting for its signal).
    void BuildScene(game::WeaponType firstWeapon = game::WeaponType::manaBullet, int32_t gameTime = 5) {
        {
            eng::BuildScope scope;
            eng::GameObject::Create("Keyboard")->AddComponent<game::PlayerKeyTypeControl>();
            eng::GameObject* sound = eng::GameObject::Create("Sound");
            auto* sm = sound->AddComponent<game::SoundManager>();
            sm->bgmSpeaker = sound->AddComponent<eng::AudioSource>();
            for (int i = 0; i < 4; ++i) sm->seSpeakers.emplace_back(sound->AddComponent<eng::AudioSource>());
            player = eng::GameObject::Create("Player")->AddComponent<game::PlayerManager>();
            player->firstWeapon = WeaponTemplate(firstWeapon);
            eng::GameObject* managerObject = eng::GameObject::Create("GameManager");
            game::EventScreenValues values;
            values.player = player;
            values.lootTable = table;
            screens = game::BuildEventScreens(managerObject, values);
            gm = managerObject->AddComponent<game::GameManager>();
            gm->bossTimer = screens.bossTimer;
            gm->gameTime = gameTime;
        }
        Frames(1);
    }

    // Gives the start screen its signal and runs until play has begun.
    void StartPlay() {
        screens.gamestart->StartZoomout();
        Seconds(2.1);
    }

    // Gives the player a new weapon as a chosen card would, without touching the time scale.
    void GiveWeapon(game::WeaponType kind) {
        float scale = eng::Time::timeScale();
        player->LevelupComplete(*NewWeaponCard(kind));
        eng::Time::SetTimeScale(scale);
    }

    bool KeyboardOpen() { return game::PlayerKeyTypeControl::Instance()->IsKeyboardOpen(); }

    std::shared_ptr<game::LevelUpLootTable> table;
    game::EventScreens screens;
    game::GameManager* gm = nullptr;
    game::PlayerManager* player = nullptr;
};

}  // namespace test
