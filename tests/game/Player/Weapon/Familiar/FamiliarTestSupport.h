// The familiars for tests: the player's fixture with the familiar templates registered, a test
// weapon that rolls real hits, and helpers that summon a fairy or a wolf by hand, finish a word
// on an enemy and note every hit an enemy takes.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../PlayerTestSupport.h"
#include "Enemy/EnemyBase.h"
#include "Player/Weapon/MagicEffect/MagicEffectBase.h"
#include "Player/Weapon/MagicEffect/MagicEffectFamiliarFairy.h"
#include "Player/Weapon/MagicEffect/MagicEffectFamiliarFairyBullet.h"
#include "Player/Weapon/MagicEffect/MagicEffectFamiliarWolf.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "scene/PlayerTemplates.h"
#include "typing/InputWordControl.h"

namespace test {

class FamiliarFixture : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        game::RegisterFamiliarTemplates();
        Frames(1);
        weapon = LooseWeapon(kAnyWordWeapon);
        // Never critical: every hit rolls its value's spread only.
        weapon->criticalChance = -1;
    }
    void TearDown() override {
        game::MagicEffectBase::OnDestroyAction.Clear();
        PlayerFixture::TearDown();
    }

    // A fairy of the template for the test weapon, placed at `at` with a range and a shot rate;
    // its first frame has not run yet.
    game::MagicEffectFamiliarFairy* Fairy(eng::Vec3 at, float range, float rate, float turnSpeed = 2.0f) {
        eng::GameObject* go = eng::Templates::Instantiate(game::kFamiliarFairyTemplate);
        auto* fairy = go ? go->GetComponent<game::MagicEffectFamiliarFairy>() : nullptr;
        EXPECT_NE(fairy, nullptr);
        if (!fairy) return nullptr;
        fairy->weapon = weapon;
        fairy->SetSpeed(turnSpeed);
        fairy->StartAttack(at, range);
        fairy->UpgradeRateofFire(rate);
        return fairy;
    }

    // A wolf of the template for the test weapon, summoned at `at`; its first frame has not run yet.
    game::MagicEffectFamiliarWolf* Wolf(eng::Vec3 at, float lifespan = 30, float range = 0.6f, float speed = 50,
                                        float bitesPerMinute = 120) {
        eng::GameObject* go = eng::Templates::Instantiate(game::kFamiliarWolfTemplate);
        auto* wolf = go ? go->GetComponent<game::MagicEffectFamiliarWolf>() : nullptr;
        EXPECT_NE(wolf, nullptr);
        if (!wolf) return nullptr;
        wolf->weapon = weapon;
        wolf->attackParMinutes = bitesPerMinute;
        wolf->StartAttack(at, lifespan, range, speed);
        return wolf;
    }

    // Types `word` to its end on the enemy, so it becomes the enemy's last finished word (after the
    // enemy's first frame, which starts its word state afresh). The enemy joins the player's queue.
    static void Finish(game::EnemyBase* enemy, const std::string& word) {
        game::InputWordControl* control = enemy->WordControl();
        ASSERT_NE(control, nullptr);
        control->SetWord(word);
        for (char c : word) control->SetChara(static_cast<char16_t>(c));
        ASSERT_EQ(control->LastWord(), word);
    }

    // Notes the scaled time of every hit the enemy takes from now on.
    static void NoteHits(game::EnemyBase* enemy, std::vector<float>& times) {
        enemy->OnDamageAction += [&times] { times.push_back(eng::Time::time()); };
    }

    // Every live object carrying a T.
    template <class T>
    static std::vector<T*> All() {
        return eng::World::Get().FindObjectsOfType<T>();
    }

    RecordingWeapon* weapon = nullptr;
};

}  // namespace test
