/*
 * Hits an enemy once with a weapon carrying a bleeding effect and prints its health and death
 * state every tenth frame, for up to 240 frames or until it is gone; it asserts nothing.
 */
#include <gtest/gtest.h>
#include "Enemy/EnemyBase.h"
#include "Player/Weapon/AddEffect/AddEffectBase.h"
#include "../Player/PlayerTestSupport.h"
namespace {
class ScratchT : public test::PlayerFixture {};
TEST_F(ScratchT, X) {
    MakePlayer(test::kAnyWordWeapon);
    auto* weapon = static_cast<test::RecordingWeapon*>(player->WeaponList()[0].Get());
    game::EnemyBase* e = Standing({5, 5, 0}, 14, 30);
    Frames(1);
    weapon->criticalChance = -1;
    weapon->damages = {{game::ElementType::kinetic, 3}};
    weapon->addEffects = {{game::AddEffectType::bleeding, game::kBleedingTemplate, 100}};
    test::RecordingRandom& r = Scripted();
    r.floats = {3};
    weapon->EnemyHit(e, 1);
    eng::Ref<game::EnemyBase> ref = e;
    // The frame in which the enemy disappears is printed too, with -999 and -1 in place of values
    // that can no longer be read.
    for (int i = 0; i < 240; ++i) { Frames(1); if (i % 10 == 0 || !ref) { printf("f%d h=%d dead=%d alive=%d\n", i, ref? ref->Health():-999, ref? ref->IsDead():-1, (int)(bool)ref); if(!ref) break; } }
}
}
