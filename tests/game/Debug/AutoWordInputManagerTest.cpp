// The automatic typer: its switch and routine, and what its trigger area collects.
#include "Debug/AutoWordInputManager.h"

#include <gtest/gtest.h>

#include "Enemy/EnemyBase.h"
#include "Player/Weapon/MagicEffect/MagicEffectComet.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "support/EngineFixture.h"
#include "typing/InputWordControl.h"

namespace {

using game::AutoWordInputManager;

// Each test gets a typer with a trigger area around it. Visitors are created far away and moved
// in, because the lists are filled by objects entering the area.
class AutoWordInputManagerTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* go = eng::GameObject::Create("AutoWordInputManager");
        typer = go->AddComponent<AutoWordInputManager>();
        // A width of 2 reaches 1 to either side of the centre, so x = 0 and x = 0.5 are inside and
        // x = 50 is outside.
        go->AddComponent<eng::BoxCollider2D>()->size = {2, 2};
    }
    // An object with a small trigger of this tag, far outside the area.
    eng::GameObject* Visitor(const char* tag) {
        auto* go = eng::GameObject::Create(tag);
        go->tag = tag;
        go->transform()->SetPosition({50, 0, 0});
        go->AddComponent<eng::CircleCollider2D>()->radius = 0.2f;
        return go;
    }
    void MoveTo(eng::GameObject* go, float x) {
        // Setting the position alone reports nothing: physics has to step before the next move, or
        // leaving and coming back would go unnoticed.
        go->transform()->SetPosition({x, 0, 0});
        Seconds(0.1);  // a few fixed steps
    }
    AutoWordInputManager* typer = nullptr;
};

TEST_F(AutoWordInputManagerTest, EachWriteOfTrueStartsARoutineThatEndsAfterOneFrame) {
    Frames(1);
    typer->SetEnabled(false);  // before any true: nothing to stop
    EXPECT_FALSE(typer->InputRoutineRunning());
    typer->SetEnabled(true);
    EXPECT_TRUE(typer->Enabled());
    EXPECT_TRUE(typer->InputRoutineRunning());
    // This second true arrives while the first routine is still running. The single false after it
    // must leave no routine behind.
    typer->SetEnabled(true);
    typer->SetEnabled(false);
    EXPECT_FALSE(typer->Enabled());
    EXPECT_FALSE(typer->InputRoutineRunning());
    typer->SetEnabled(true);
    Frames(1);
    // The routine ends by itself while the switch stays on, so Enabled does not tell whether a
    // routine is running.
    EXPECT_FALSE(typer->InputRoutineRunning());
    EXPECT_TRUE(typer->Enabled());
}

TEST_F(AutoWordInputManagerTest, EnemyEnteringTwiceIsListedTwiceAndCometMarkersAreCollected) {
    eng::GameObject* enemy = Visitor(game::EnemyBase::kBodyTag);
    auto* enemyBase = enemy->AddComponent<game::EnemyBase>();
    eng::GameObject* comet = Visitor(game::MagicEffectComet::kCometAreaTag);
    auto* word = comet->AddComponent<game::InputWordControl>();
    eng::GameObject* stranger = Visitor("Untagged");
    Frames(1);
    MoveTo(enemy, 0);
    MoveTo(enemy, 50);
    MoveTo(enemy, 0.5f);
    MoveTo(comet, 0);
    MoveTo(stranger, 0);
    // Leaving the area did not remove the first entry, and the second entry was not filtered as a
    // duplicate.
    ASSERT_EQ(typer->enemies.size(), 2u);
    EXPECT_EQ(typer->enemies[0].Get(), enemyBase);
    EXPECT_EQ(typer->enemies[1].Get(), enemyBase);
    ASSERT_EQ(typer->objects.size(), 1u);
    EXPECT_EQ(typer->objects[0].Get(), word);
    // Entries of destroyed objects stay.
    eng::Destroy(enemy);
    Frames(1);
    // Code that walks this list has to expect references to objects that are gone.
    EXPECT_EQ(typer->enemies.size(), 2u);
}

TEST_F(AutoWordInputManagerTest, TaggedObjectWithoutItsComponentIsIgnored) {
    // The tag matches but there is no EnemyBase to store, so nothing may be added, not even a null
    // entry.
    eng::GameObject* bare = Visitor(game::EnemyBase::kBodyTag);
    Frames(1);
    MoveTo(bare, 0);
    EXPECT_TRUE(typer->enemies.empty());
    EXPECT_TRUE(typer->objects.empty());
}

}  // namespace
