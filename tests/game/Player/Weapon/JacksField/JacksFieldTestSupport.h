// The jacks field for tests: the real templates, a started weapon placed on its own, enemies
// with a finished word, and a record of every hit an enemy takes.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../PlayerTestSupport.h"
#include "Enemy/EnemyBase.h"
#include "Player/Weapon/MagicEffect/MagicEffectJacksField.h"
#include "Player/Weapon/MagicEffect/MagicEffectJacksFieldBeam.h"
#include "Player/Weapon/WeaponJacksField.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "scene/PlayerTemplates.h"
#include "typing/InputWordControl.h"

namespace test {

class JacksFieldFixture : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        game::RegisterJacksFieldTemplates();
        Frames(1);
        weapon = LooseWeapon<game::WeaponJacksField>(game::kWeaponJacksFieldTemplate);
        // No critical hits and no stuns unless a test asks, and every damage roll gives the low end
        // of its spread (the base 4 less 3).
        weapon->criticalChance = -1;
        for (auto& add : weapon->addEffects) add.chanceValue = -1;
        Script();
    }

    // A standing enemy whose word `word` has been typed to its end.
    game::EnemyBase* WithWord(eng::Vec3 at, const std::string& word, int32_t health = 100000) {
        game::EnemyBase* e = Standing(at, health);
        if (!e) return nullptr;
        // The enemy draws its own first word on its second frame; the test's word comes after.
        Frames(2);
        game::InputWordControl* control = e->WordControl();
        EXPECT_NE(control, nullptr);
        if (!control) return e;
        control->SetWord(word);
        for (char c : word) control->SetChara(static_cast<char16_t>(c));
        EXPECT_EQ(e->LastWord(), word);
        return e;
    }

    // Every field in the scene.
    static std::vector<game::MagicEffectJacksField*> Fields() {
        return eng::World::Get().FindObjectsOfType<game::MagicEffectJacksField>();
    }
    // Every beam in the scene.
    static std::vector<game::MagicEffectJacksFieldBeam*> Beams() {
        return eng::World::Get().FindObjectsOfType<game::MagicEffectJacksFieldBeam>();
    }

    // Notes the scaled time of every hit that reaches the enemy.
    static void RecordHits(game::EnemyBase* e, std::vector<float>& times) {
        e->OnDamageAction += [&times] { times.push_back(eng::Time::time()); };
    }

    // Log lines of a level that contain `fragment`.
    static int CountLog(const std::string& fragment, eng::LogLevel level) {
        int n = 0;
        for (const eng::LogLine& line : eng::logging::Captured())
            if (line.level == level && line.text.find(fragment) != std::string::npos) ++n;
        return n;
    }

    game::WeaponJacksField* weapon = nullptr;
};

}  // namespace test
