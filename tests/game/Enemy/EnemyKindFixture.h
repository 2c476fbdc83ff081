// The enemy kinds with behaviour of their own, for tests: both template sets registered, the
// player at the origin and the aim heights scripted (0 unless a test queues others).
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "EnemyTestSupport.h"
#include "engine/core/GameObject.h"
#include "scene/EnemyKindTemplates.h"
#include "typing/PlayerKeyTypeControl.h"

namespace test {

class EnemyKindFixture : public EnemyFixture {
protected:
    // Draws of the player's aim height: Range(0, 4) steps of half a unit.
    static constexpr int32_t kAimLo = 0, kAimHi = 4;

    void SetUp() override {
        EnemyFixture::SetUp();
        game::RegisterEnemyKindTemplates();
        random = &Script();
        player->transform()->SetPosition({0, 0, 0});
        manager = game::EnemyManager::Instance();
    }

    // How often the object is registered with the keyboard reader.
    static int Registrations(const eng::GameObject* go) {
        int n = 0;
        for (const auto& t : game::PlayerKeyTypeControl::Instance()->CheckTargets())
            if (t.Get() == go) ++n;
        return n;
    }

    // The live enemies of one kind, in registration order.
    std::vector<game::EnemyBase*> LiveOfType(game::EnemyType type) const {
        std::vector<game::EnemyBase*> out;
        for (const auto& e : manager->Enemies())
            if (e && e->Type() == type) out.push_back(e.Get());
        return out;
    }

    KeyedRandom* random = nullptr;
    game::EnemyManager* manager = nullptr;
};

}  // namespace test
