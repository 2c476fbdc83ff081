/*
 * Checks how a supporter enemy protects the enemies inside its link area, and how the line drawn
 * to each of them appears, follows and disappears. Most tests place a nearly motionless supporter
 * and a standing enemy, run a few frames so that physics reports the overlap, and then compare
 * three things that belong together: the supporter's link list, the enemy's invincibility and the
 * number of live lines. Links end when the enemy leaves the area or when either side is destroyed.
 * The remaining tests cover the supporter's halt near the player and a line used without any
 * supporter.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Enemy/EnemySupporter.h"
#include "Enemy/EnemySupporterLinkArea.h"
#include "Enemy/LineDraw.h"
#include "EnemyKindFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/LineRenderer.h"

namespace {

using game::EnemyBase;
using game::EnemySupporter;
using game::LineDraw;

// Frames enough for a physics step to report what moved.
constexpr int kStep = 3;

class EnemySupporterTest : public test::EnemyKindFixture {
protected:
    // A supporter that stays where it is put (its walk would take a day).
    EnemySupporter* Supporter(eng::Vec3 at) {
        EnemySupporter* s = Spawn<EnemySupporter>("EnemySupporterIceGolem", at);
        s->speed = 100000;
        return s;
    }
    // A plain enemy that only stands there.
    EnemyBase* Standing(eng::Vec3 at) { return Spawn(test::kStandingEnemy, at); }
    static size_t LiveLines() {
        size_t n = 0;
        // The search can still return lines that are already destroyed, so only live ones are
        // counted. This lets tests check the count straight after a Destroy, with no frame in
        // between.
        for (LineDraw* l : eng::World::Get().FindObjectsOfType<LineDraw>(true))
            if (eng::IsAlive(l)) ++n;
        return n;
    }
    // Walks move a little after the lines were drawn in a frame.
    static void ExpectNear(eng::Vec3 a, eng::Vec3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-3f);
        EXPECT_NEAR(a.y, b.y, 1e-3f);
    }
    // Finds the link by enemy pointer, because ids are not unique among enemies. It returns null
    // if there is no such link, and also if the link's line is gone.
    static LineDraw* LineTo(const EnemySupporter* s, const EnemyBase* e) {
        for (const auto& link : s->SupportTargets())
            if (link.enemy == e) return link.line.Get();
        return nullptr;
    }
};

TEST_F(EnemySupporterTest, EnemyInTheAreaIsProtectedAndJoinedByALineThatFollowsIt) {
    EnemySupporter* s = Supporter({0, 10, 0});
    EnemyBase* e = Standing({1.5f, 10, 0});
    Frames(kStep);
    ASSERT_TRUE(s->IsLinked(e));
    EXPECT_TRUE(e->Invincible());
    // A blocked hit reports false.
    EXPECT_FALSE(e->Damage(false, 50));
    LineDraw* line = LineTo(s, e);
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->Renderer()->positionCount(), 2);
    ExpectNear(line->Renderer()->GetPosition(0), s->Position());
    ExpectNear(line->Renderer()->GetPosition(1), e->Position());

    // One unit up keeps the enemy in the area. A single frame is enough here, because the line's
    // ends are renewed by frame and need no new physics report.
    e->transform()->SetPosition({1.5f, 11, 0});
    Frames(1);
    ExpectNear(line->Renderer()->GetPosition(1), e->Position());

    eng::Ref<LineDraw> lineRef = line;
    // Ten units away is outside the area. The enemy loses its protection, the link and the line
    // together.
    e->transform()->SetPosition({10, 10, 0});
    Frames(kStep);
    EXPECT_FALSE(e->Invincible());
    EXPECT_TRUE(s->SupportTargets().empty());
    EXPECT_FALSE(lineRef);
}

TEST_F(EnemySupporterTest, EnemyInTwoAreasIsLinkedToBothAndLeavingOneEndsItsProtection) {
    EnemySupporter* a = Supporter({0, 10, 0});
    EnemySupporter* b = Supporter({4.5f, 10, 0});
    // Halfway between the supporters, 2.25 units from each, so both areas reach it.
    EnemyBase* e = Standing({2.25f, 10, 0});
    Frames(kStep);
    ASSERT_TRUE(a->IsLinked(e));
    ASSERT_TRUE(b->IsLinked(e));
    EXPECT_EQ(LiveLines(), 2u);

    e->transform()->SetPosition({-1, 10, 0});  // still in a's area, out of b's
    Frames(kStep);
    EXPECT_FALSE(b->IsLinked(e));
    EXPECT_TRUE(a->IsLinked(e));
    // The enemy is unprotected although a still links it: invincibility acts as one flag that the
    // exit clears, not as a count of links.
    EXPECT_FALSE(e->Invincible());
    EXPECT_EQ(LiveLines(), 1u);
}

TEST_F(EnemySupporterTest, SupportersLinkNeitherThemselvesNorEachOther) {
    EnemySupporter* a = Supporter({0, 10, 0});
    // Two units apart is closer than the 2.25 at which a plain enemy gets linked, so distance is
    // not what prevents a link here.
    EnemySupporter* b = Supporter({2, 10, 0});
    Frames(kStep);
    EXPECT_TRUE(a->SupportTargets().empty());
    EXPECT_TRUE(b->SupportTargets().empty());
    EXPECT_FALSE(a->Invincible());
    EXPECT_FALSE(b->Invincible());
    EXPECT_EQ(LiveLines(), 0u);
}

TEST_F(EnemySupporterTest, DestroyedLinkedEnemyLeavesNoLinkOrLine) {
    EnemySupporter* s = Supporter({0, 10, 0});
    EnemyBase* e = Standing({1.5f, 10, 0});
    Frames(kStep);
    ASSERT_TRUE(s->IsLinked(e));
    eng::Destroy(e->gameObject());
    // The supporter gets one frame to drop the entry of the enemy that no longer exists.
    Frames(1);
    EXPECT_TRUE(s->SupportTargets().empty());
    EXPECT_EQ(LiveLines(), 0u);
}

TEST_F(EnemySupporterTest, DestroyedSupporterEndsItsLinks) {
    EnemySupporter* s = Supporter({0, 10, 0});
    EnemyBase* e = Standing({1.5f, 10, 0});
    Frames(kStep);
    ASSERT_TRUE(e->Invincible());
    eng::Destroy(s->gameObject());
    // Checked without running a frame: the supporter has to release its enemies while it is being
    // destroyed, since it gets no later update. The frames below then make sure that a late
    // physics report does not protect the enemy again.
    EXPECT_FALSE(e->Invincible());
    EXPECT_EQ(LiveLines(), 0u);
    Frames(kStep);
    EXPECT_FALSE(e->Invincible());
}

TEST_F(EnemySupporterTest, DestroyedSupporterLeavesTheOtherSupportersProtectionInPlace) {
    EnemySupporter* a = Supporter({0, 10, 0});
    EnemySupporter* b = Supporter({4.5f, 10, 0});
    EnemyBase* e = Standing({2.25f, 10, 0});
    Frames(kStep);
    ASSERT_TRUE(b->IsLinked(e));
    eng::Destroy(a->gameObject());
    // Unlike an enemy walking out of one area, a supporter's destruction leaves the enemy
    // protected as long as another supporter still links it.
    EXPECT_TRUE(e->Invincible());
    EXPECT_EQ(LiveLines(), 1u);
    EXPECT_NE(LineTo(b, e), nullptr);
}

TEST_F(EnemySupporterTest, LinksAreMatchedByEnemyNotByTheSharedIdOfTheSnipersShots) {
    EnemySupporter* s = Supporter({0, 10, 0});
    // Both stand far outside the area, so physics makes no links and the list holds just what the
    // test adds by hand.
    EnemyBase* first = Spawn("EnemySpiderAttack", {50, 50, 0});
    EnemyBase* second = Spawn("EnemySpiderAttack", {60, 50, 0});
    // The shared id is the premise of the test: a removal by id could take the first link instead
    // of the second.
    ASSERT_EQ(first->EnemyID(), second->EnemyID());
    s->AddLinkList(first);
    s->AddLinkList(second);
    // The Refs show afterwards which of the two lines was destroyed.
    eng::Ref<LineDraw> firstLine = LineTo(s, first);
    eng::Ref<LineDraw> secondLine = LineTo(s, second);
    s->RemoveLinkList(second);
    EXPECT_TRUE(firstLine);
    EXPECT_FALSE(secondLine);
    EXPECT_TRUE(s->IsLinked(first));
    EXPECT_TRUE(first->Invincible());
    EXPECT_FALSE(second->Invincible());
}

TEST_F(EnemySupporterTest, LinkAreaIsNoEnemyToThePlayer) {
    // The player needs a collider here, or the area could never touch it and the final check would
    // pass for no reason.
    player->gameObject()->AddComponent<eng::CircleCollider2D>()->radius = 0.5f;
    EnemySupporter* s = Supporter({0, 2, 0});  // its area covers the player, its body does not
    auto* area = s->GetComponentInChildren<game::EnemySupporterLinkArea>();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->gameObject()->tag, "Untagged");
    Frames(kStep);
    EXPECT_FALSE(s->IsAttacking());
}

TEST_F(EnemySupporterTest, SupporterHaltsWithinOneUnitOfThePlayer) {
    EnemySupporter* s = Supporter({0, 5, 0});
    s->speed = 5;
    // The walk covers 5 units in 5 seconds. After 3.9 seconds the supporter is at about 1.1 and
    // still moving; by 4.1 seconds it has crossed the limit of 1.
    Seconds(3.9);
    EXPECT_FALSE(s->IsMoveStop());
    Seconds(0.2);
    ASSERT_TRUE(s->IsMoveStop());
    eng::Vec3 at = s->Position();
    EXPECT_LE(at.y, 1.0f);
    // A frame moves it about 0.017 units, so a height above 0.95 shows that it halted within a few
    // frames of crossing the limit.
    EXPECT_GT(at.y, 0.95f);
    Seconds(2);
    EXPECT_EQ(s->Position(), at);
}

TEST_F(EnemySupporterTest, LineWithAnEndGoneRemovesItself) {
    eng::GameObject* a = eng::GameObject::Create("a");
    eng::GameObject* b = eng::GameObject::Create("b");
    b->transform()->SetPosition({3, 4, 0});
    auto* line = eng::Templates::Instantiate("SupporterLinkLine")->GetComponent<LineDraw>();
    line->LinkStart(a, b);
    // Read before any frame has run: LinkStart itself must place the ends.
    EXPECT_EQ(line->Renderer()->GetPosition(1), (eng::Vec3{3, 4, 0}));
    eng::Ref<LineDraw> ref = line;
    // With both ends alive the line has to survive a frame, so its removal below can only come
    // from the missing end.
    Frames(1);
    ASSERT_TRUE(ref);
    eng::Destroy(b);
    Frames(1);
    EXPECT_FALSE(ref);
}

}  // namespace
