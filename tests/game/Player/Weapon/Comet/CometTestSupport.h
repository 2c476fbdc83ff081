// The comet weapon for tests: the real comet templates and data, an open keyboard to type into,
// and helpers that find the markers, comets and explosions on the field.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Player/Weapon/MagicEffect/MagicEffectComet.h"
#include "Player/Weapon/MagicEffect/MagicEffectCometBody.h"
#include "Player/Weapon/MagicEffect/MagicEffectCometExplosion.h"
#include "Player/Weapon/WeaponComet.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/Player/PlayerTestSupport.h"
#include "scene/PlayerTemplates.h"
#include "typing/PlayerKeyTypeControl.h"

namespace test {

class CometFixture : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        game::RegisterCometTemplates();
        reader = game::PlayerKeyTypeControl::Instance();
        Frames(1);  // the reader's first frame creates the keyboard
        reader->KeyboardOpen();
    }
    void TearDown() override {
        game::MagicEffectBase::OnDestroyAction.Clear();
        PlayerFixture::TearDown();
    }

    // A comet weapon from its template, standing on its own at `at` (its start step not yet run).
    game::WeaponComet* LooseComet(eng::Vec3 at = {}) {
        eng::GameObject* go = eng::Templates::Instantiate(game::kWeaponCometTemplate);
        game::WeaponComet* w = go ? go->GetComponent<game::WeaponComet>() : nullptr;
        EXPECT_NE(w, nullptr);
        if (!w) return nullptr;
        go->transform()->SetPosition(at);
        return w;
    }
    // A marker made and placed the way the weapon makes one (its start step not yet run).
    game::MagicEffectComet* Marker(game::WeaponBase* weapon, eng::Vec3 at, float range = 2.0f, float rate = 60.0f) {
        eng::GameObject* go = eng::Templates::Instantiate(game::kCometMarkerTemplate);
        game::MagicEffectComet* m = go ? go->GetComponent<game::MagicEffectComet>() : nullptr;
        EXPECT_NE(m, nullptr);
        if (!m) return nullptr;
        m->weapon = weapon;
        m->AttackReady(at, range, rate);
        return m;
    }
    // Types `text` one character a frame through the keyboard reader.
    void Type(const std::string& text) {
        for (char c : text) {
            eng::ScriptedInput::TypeText(std::string(1, c));
            Frames(1);
        }
    }
    // Whether the reader offers typed characters to `go`.
    bool Registered(eng::GameObject* go) const {
        for (const eng::Ref<eng::GameObject>& t : reader->CheckTargets())
            if (t.Get() == go) return true;
        return false;
    }

    template <class T>
    static std::vector<T*> All() {
        return eng::World::Get().FindObjectsOfType<T>();
    }
    static std::vector<game::MagicEffectComet*> Markers() { return All<game::MagicEffectComet>(); }
    static std::vector<game::MagicEffectCometBody*> Bodies() { return All<game::MagicEffectCometBody>(); }
    static std::vector<game::MagicEffectCometExplosion*> Explosions() { return All<game::MagicEffectCometExplosion>(); }

    game::PlayerKeyTypeControl* reader = nullptr;
};

}  // namespace test
