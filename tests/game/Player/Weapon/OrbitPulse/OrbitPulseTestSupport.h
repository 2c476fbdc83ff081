// The orbit orb and pulse wave for tests: the player's fixture with their templates registered,
// helpers that finish a word on an enemy, list live effects and compare angles round the circle.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../../PlayerTestSupport.h"
#include "Enemy/EnemyBase.h"
#include "Player/Weapon/MagicEffect/MagicEffectBase.h"
#include "core/EvolutionItem.h"
#include "core/EvolutionTree.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "scene/PlayerTemplates.h"
#include "typing/InputWordControl.h"

namespace test {

class OrbitPulseFixture : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        game::RegisterOrbitPulseTemplates();
        Frames(1);
    }
    void TearDown() override {
        game::MagicEffectBase::OnDestroyAction.Clear();
        PlayerFixture::TearDown();
    }

    // Types `word` to its end on the enemy, so it becomes the enemy's last finished word.
    static void Finish(game::EnemyBase* enemy, const std::string& word) {
        game::InputWordControl* control = enemy->WordControl();
        ASSERT_NE(control, nullptr);
        control->SetWord(word);
        for (char c : word) control->SetChara(static_cast<char16_t>(c));
        ASSERT_EQ(control->LastWord(), word);
    }

    // Every live object carrying a T, in creation order.
    template <class T>
    static std::vector<T*> All() {
        return eng::World::Get().FindObjectsOfType<T>();
    }

    // Signed difference a - b folded into (-180, 180].
    static float AngleGap(float a, float b) {
        float d = std::fmod(a - b, 360.0f);
        if (d > 180) d -= 360;
        if (d <= -180) d += 360;
        return d;
    }

    // An evolution step carrying the given upgrades.
    static game::EvolutionData Step(std::vector<game::EvolutionItemUpgradeData> upgrades) {
        game::EvolutionData step;
        step.evoItem = std::make_shared<game::EvolutionItem>();
        step.evoItem->upgradeData = std::move(upgrades);
        return step;
    }
    // One evolution upgrade entry.
    static game::EvolutionItemUpgradeData Upgrade(game::EvolutionUpgradeType type, float p,
                                                  game::ElementType element = game::ElementType::kinetic) {
        game::EvolutionItemUpgradeData u;
        u.Type = type;
        u.Paramater = p;
        u.ElementType = element;
        return u;
    }
};

}  // namespace test
