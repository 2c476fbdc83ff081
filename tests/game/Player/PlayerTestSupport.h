// The player's side for tests: the real templates, a weapon that only records what it is asked
// to do, a random source that records the spread each damage roll asks for, and a fixture with a
// game manager, a keyboard reader, the enemy templates and the player.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../Enemy/EnemyTestSupport.h"
#include "Enemy/EnemyBase.h"
#include "Player/PlayerManager.h"
#include "Player/Weapon/WeaponBase.h"
#include "core/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "scene/PlayerTemplates.h"

namespace test {

// A weapon that records its attacks and stops instead of releasing effects.
class RecordingWeapon : public game::WeaponBase {
public:
    struct Shot {
        eng::Vec3 origin;
        eng::Ref<game::EnemyBase> enemy;
        float time;
    };
    std::vector<Shot> shots;
    int disabled = 0;

    void Attack(eng::Vec3 origin, game::EnemyBase* enemy) override {
        shots.push_back({origin, enemy, eng::Time::time()});
    }
    void DisableAttack() override { ++disabled; }

    using WeaponBase::AddEffectUpgrade;
    using WeaponBase::DamageDataUpgrade;
    using WeaponBase::IncludeGryphCount;
};

// Recording weapons of two kinds: one that accepts every word, one that wants words starting with 'a'.
inline constexpr const char* kAnyWordWeapon = "Test.AnyWordWeapon";
inline constexpr const char* kStartsWithAWeapon = "Test.StartsWithAWeapon";

inline void RegisterRecordingWeapons() {
    auto build = [](game::WeaponType type, game::ConditionType condition, std::vector<char> chars) {
        return [=](const eng::TemplateInfo& info) {
            eng::GameObject* root = eng::GameObject::Create(info.name);
            auto* w = root->AddComponent<RecordingWeapon>();
            w->type = type;
            w->weaponName = info.name;
            w->weaponIcon = info.name + ".icon";
            w->conditionType = condition;
            w->conditionChars = chars;
            w->damages = {{game::ElementType::kinetic, 10}};
            return root;
        };
    };
    eng::Templates::Register(kAnyWordWeapon, build(game::WeaponType::orbitOrb, game::ConditionType::none, {}),
                             eng::TemplateInfo{kAnyWordWeapon, {{"type", "orbitOrb"}}, {}});
    eng::Templates::Register(kStartsWithAWeapon, build(game::WeaponType::comet, game::ConditionType::startwith, {'a'}),
                             eng::TemplateInfo{kStartsWithAWeapon, {{"type", "comet"}}, {}});
}

// Scripted numbers as eng::ScriptedRandom hands them out, also keeping every float range asked for.
class RecordingRandom : public eng::ScriptedRandom {
public:
    std::vector<std::pair<float, float>> floatRanges;
    float Range(float lo, float hi) override {
        floatRanges.emplace_back(lo, hi);
        return ScriptedRandom::Range(lo, hi);
    }
    using ScriptedRandom::Range;
};

class PlayerFixture : public EnemyFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        game::RegisterEnemyTemplates();
        game::RegisterPlayerTemplates();
        RegisterRecordingWeapons();
        eng::Templates::Register(kStandingEnemy, [](const eng::TemplateInfo& info) {
            eng::GameObject* root = eng::GameObject::Create(info.name);
            auto* enemy = root->AddComponent<game::EnemyBase>();
            game::BuildEnemyParts(root, enemy, nullptr, "bat", game::EnemyWordDisplay::World);
            return root;
        });
        manager = game::GameManager::Instance();
        game::PlayerKeyTypeControl::Instance();
    }

    // Creates the player (from the "Player" template when `fromTemplate`) with its first weapon
    // and runs its first frame.
    game::PlayerManager* MakePlayer(const std::string& firstWeapon, bool fromTemplate = false) {
        if (fromTemplate) {
            eng::GameObject* go = eng::Templates::Instantiate(game::kPlayerTemplate);
            player = go ? go->GetComponent<game::PlayerManager>() : nullptr;
        } else {
            player = game::PlayerManager::Instance();
        }
        EXPECT_NE(player, nullptr);
        if (!player) return nullptr;
        player->firstWeapon = firstWeapon;
        Frames(1);
        return player;
    }

    // A standing enemy (it does not walk) with the given health.
    game::EnemyBase* Standing(eng::Vec3 at, int32_t health = 1000, int32_t exp = 1) {
        game::EnemyBase* e = Spawn(kStandingEnemy, at);
        if (!e) return nullptr;
        e->health = health;
        e->exp = exp;
        return e;
    }

    // A weapon of a template placed on its own, started, for rolling hits outside the player.
    template <class T = RecordingWeapon>
    T* LooseWeapon(const std::string& templateName) {
        eng::GameObject* go = eng::Templates::Instantiate(templateName);
        T* w = go ? go->GetComponent<T>() : nullptr;
        EXPECT_NE(w, nullptr) << templateName;
        Frames(1);
        return w;
    }

    // Replaces the random numbers with a recording scripted source.
    RecordingRandom& Scripted() {
        auto source = std::make_unique<RecordingRandom>();
        RecordingRandom& raw = *source;
        eng::Random::SetSource(std::move(source));
        return raw;
    }

    game::GameManager* manager = nullptr;
};

}  // namespace test
