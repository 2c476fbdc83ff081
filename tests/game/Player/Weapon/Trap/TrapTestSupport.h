// The fireball, mine, trap and cutter weapons for tests: the player's fixture with their templates
// registered, and helpers that find the effects a weapon released.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "../../PlayerTestSupport.h"
#include "core/LevelUpItem.h"
#include "engine/core/World.h"
#include "scene/PlayerTemplates.h"

namespace test {

class TrapFixture : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        game::RegisterTrapTemplates();
        Frames(1);
    }

    // A started weapon of a template, with critical hits ruled out so every hit rolls its value.
    template <class T>
    T* Weapon(const char* templateName) {
        T* w = LooseWeapon<T>(templateName);
        if (w) w->criticalChance = -1;
        return w;
    }

    // Every live component of type T, in creation order.
    template <class T>
    static std::vector<T*> All() {
        std::vector<T*> out;
        for (T* t : eng::World::Get().FindObjectsOfType<T>())
            if (eng::IsAlive(t)) out.push_back(t);
        return out;
    }

    static game::LevelUpItemUpgradeData Upgrade(game::LevelUpUpgradeType type, float p) {
        game::LevelUpItemUpgradeData d;
        d.upgradeType = type;
        d.upgradeParamater = p;
        return d;
    }

    // The facing of an effect in degrees, counter-clockwise from straight up, in [0, 360).
    static float Facing(const eng::Component* c) { return c->transform()->eulerAngles().z; }
};

// Angle difference folded into (-180, 180].
inline float AngleGap(float a, float b) {
    float d = std::fmod(a - b, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

}  // namespace test
