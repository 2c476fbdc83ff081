/*
 * Checks an enemy that walks towards the player, halts within five units and then calls child
 * enemies at a fixed interval. The head is placed and given its values before its first frame,
 * after which time is stepped to either side of each expected call. Children are counted through
 * the enemy manager's list and their key input through the keyboard reader's targets. Stopping,
 * killing or attacking with the head ends the calls, while children already made live on.
 */
#include <gtest/gtest.h>

#include "Enemy/EnemyGroupChild.h"
#include "Enemy/EnemyGroupHead.h"
#include "EnemyKindFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "typing/InputWordControl.h"

namespace {

using game::EnemyGroupHead;
using game::EnemyType;

class EnemyGroupHeadTest : public test::EnemyKindFixture {
protected:
    // The speed is the duration of the whole walk in seconds, so the default of 100000 keeps the
    // head practically in place. The values are set before the first frame, which is when a head
    // already in reach halts.
    EnemyGroupHead* Head(eng::Vec3 at, float speed = 100000, float interval = 2.0f) {
        EnemyGroupHead* h = Spawn<EnemyGroupHead>("EnemyGroupHeadBeholder", at);
        h->speed = speed;
        h->health = 10;
        h->spawnInterval = interval;
        return h;
    }
    size_t Children() const { return LiveOfType(EnemyType::groupChild).size(); }
};

TEST_F(EnemyGroupHeadTest, HeadNearThePlayerHaltsInItsFirstFrameAndCallsAChildAtOnce) {
    // Read before the head is spawned; the child still gets this very id, so neither the read nor
    // the head made by the test uses one up.
    int32_t nextId = manager->NextEnemyID();
    EnemyGroupHead* h = Head({0, 3, 0});
    Frames(1);
    EXPECT_TRUE(h->IsMoveStop());
    auto children = LiveOfType(EnemyType::groupChild);
    ASSERT_EQ(children.size(), 1u);
    game::EnemyBase* c = children[0];
    EXPECT_EQ(c->Position(), h->Position());
    EXPECT_EQ(c->EnemyID(), nextId);
    EXPECT_EQ(manager->NextEnemyID(), nextId + 1);
    EXPECT_EQ(c->gameObject()->name, "EnemyGroupChild");  // children are not named by id
    // The manager keeps no count for this kind, which it reports as an empty optional and not as
    // 0.
    EXPECT_EQ(manager->EnemyCount(EnemyType::groupChild), std::nullopt);
    EXPECT_EQ(Registrations(c->gameObject()), 1);
    // The word is not there when the child is created; it is expected two frames later.
    Frames(2);
    EXPECT_TRUE(c->WordControl()->HasWord());
}

TEST_F(EnemyGroupHeadTest, AChildTemplateThatBuildsNoEnemyIsLoggedAndLeavesNothingBehind) {
    // The template yields a plain object without an enemy component, which the head has to reject
    // and remove.
    eng::Templates::Register("NotAnEnemy",
                             [](const eng::TemplateInfo& info) { return eng::GameObject::Create(info.name); });
    int32_t nextId = manager->NextEnemyID();
    size_t enemies = manager->Enemies().size();
    EnemyGroupHead* h = Head({0, 3, 0});
    h->child = "NotAnEnemy";
    Frames(2);
    // The failed child does not take the head out of its spawning state.
    EXPECT_TRUE(h->IsSpawning());
    EXPECT_TRUE(eng::logging::CapturedContains("child template \"NotAnEnemy\" builds no enemy", eng::LogLevel::Error));
    for (eng::Transform* t : eng::World::Get().FindObjectsOfType<eng::Transform>(true))
        EXPECT_NE(t->gameObject()->name, "NotAnEnemy");
    EXPECT_EQ(manager->Enemies().size(), enemies + 1);  // the head alone
    EXPECT_EQ(manager->NextEnemyID(), nextId);          // no id was taken
    EXPECT_EQ(game::PlayerKeyTypeControl::Instance()->CheckTargets().size(), 1u);  // the head alone
}

TEST_F(EnemyGroupHeadTest, WalksUntilWithinFiveUnitsThenStaysThere) {
    EnemyGroupHead* h = Head({0, 10, 0}, 10);  // one unit a second
    // Walking from 10 units at one unit a second, the head reaches the five-unit limit after 5 s;
    // the checks at 4.9 s and 5.1 s lie on either side of it.
    Seconds(4.9);
    EXPECT_FALSE(h->IsMoveStop());
    EXPECT_EQ(Children(), 0u);
    Seconds(0.2);
    ASSERT_TRUE(h->IsMoveStop());
    eng::Vec3 at = h->Position();
    EXPECT_LE(at.y, 5.0f);
    // The halt comes within a few frames of crossing the limit, and each frame moves the head by
    // about 0.017 units.
    EXPECT_GT(at.y, 4.95f);
    Seconds(3);
    EXPECT_EQ(h->Position(), at);
}

TEST_F(EnemyGroupHeadTest, CallsAChildEverySpawnInterval) {
    Head({0, 3, 0});
    Frames(1);  // the halt and the first child
    EXPECT_EQ(Children(), 1u);
    // Stops just short of the 2 s interval, and the next step passes it, so a call that comes
    // early or late is caught.
    Seconds(1.95);
    EXPECT_EQ(Children(), 1u);
    Seconds(0.1);
    EXPECT_EQ(Children(), 2u);
    Seconds(5);  // 7 s after the halt: children at 0, 2, 4 and 6 s
    EXPECT_EQ(Children(), 4u);
}

TEST_F(EnemyGroupHeadTest, ChildrenTakeConsecutiveIdsAndEachLeavesTheKeyboardAlone) {
    Head({0, 3, 0});
    Frames(1);
    Seconds(2.05);
    auto children = LiveOfType(EnemyType::groupChild);
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[1]->EnemyID(), children[0]->EnemyID() + 1);
    eng::GameObject* second = children[1]->gameObject();
    // Removing the first child must take only its own entry from the keyboard reader, not that of
    // the sibling called after it.
    eng::Destroy(children[0]->gameObject());
    EXPECT_EQ(Registrations(second), 1);
    EXPECT_EQ(game::PlayerKeyTypeControl::Instance()->CheckTargets().size(), 2u);  // head and second
}

TEST_F(EnemyGroupHeadTest, NoChildrenAfterMoveStop) {
    Head({0, 3, 0});
    Frames(1);
    manager->MoveStop();
    // Without the stop, 10 s at an interval of 2 s would have added several children to the first.
    Seconds(10);
    EXPECT_EQ(Children(), 1u);
}

TEST_F(EnemyGroupHeadTest, HeadStoppedOutOfReachCallsNoChildrenWhenTheAimComesCloser) {
    // At 6.2 units the head is out of reach while the aim height is 0, so it is still walking when
    // everything is stopped.
    EnemyGroupHead* h = Head({0, 6.2f, 0});
    Frames(1);
    ASSERT_FALSE(h->IsMoveStop());
    manager->MoveStop();
    // From now on every aim point is 1.5 units up: 4.7 units from the head.
    random->Ints(kAimLo, kAimHi, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
    Frames(5);
    EXPECT_FALSE(h->IsSpawning());
    EXPECT_EQ(Children(), 0u);
}

TEST_F(EnemyGroupHeadTest, KilledHeadCallsNoMoreButItsChildrenLiveOn) {
    EnemyGroupHead* h = Head({0, 3, 0});
    eng::Ref<EnemyGroupHead> ref = h;
    Frames(1);
    h->Damage(false, 100);
    // Two more calls would have fallen within these 4 s, so the single child shows that the dead
    // head made none.
    Seconds(4);
    EXPECT_FALSE(ref);
    auto children = LiveOfType(EnemyType::groupChild);
    ASSERT_EQ(children.size(), 1u);
    // The surviving child still takes damage and can be killed.
    EXPECT_TRUE(children[0]->Damage(false, 100));
}

TEST_F(EnemyGroupHeadTest, AttackingHeadCallsNoMoreChildren) {
    EnemyGroupHead* h = Head({0, 3, 0}, 100000, 1.0f);
    Frames(1);
    h->Attack();
    // With an interval of 1 s the next call would be due within these 1.4 s.
    Seconds(1.4);
    EXPECT_EQ(Children(), 1u);
}

}  // namespace
