// Enter and exit callbacks: timing across steps, who hears them, and what happens when
// colliders go away or handlers change the scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "TriggerTestSupport.h"

namespace {

using eng::Vec2;
using physics_test::TriggerRecorder;
using physics_test::gLog;
using Log = std::vector<std::string>;

// TakeLog swaps the shared gLog for an empty one, so an expectation on it covers just the
// callbacks heard since the previous TakeLog. A bare TakeLog() call throws away entries that
// belong to the set-up.
class TriggerEventsTest : public physics_test::TriggerFixture {
protected:
    static eng::Collider2D* ColliderOf(eng::GameObject* go) { return go->GetComponent<eng::Collider2D>(); }
    static TriggerRecorder* RecorderOf(eng::GameObject* go) { return go->GetComponent<TriggerRecorder>(); }
    // For checks where the order in which the two sides hear is not part of the expectation.
    // Duplicates survive the sort, so a callback heard twice still fails the comparison; '+' sorts
    // before '-'.
    static Log Sorted(Log l) {
        std::sort(l.begin(), l.end());
        return l;
    }
};

TEST_F(TriggerEventsTest, OverlapThatExistsAtCreationEntersOnTheFirstStepOnly) {
    Circle("a", {0, 0}, 0.5f);
    // Centres 0.5 apart against a radii's sum of 1.0: the circles overlap from the start, yet
    // creating them calls no handler before a step has run.
    Circle("b", {0.5f, 0}, 0.5f);
    EXPECT_TRUE(gLog.empty());
    Frames(1);
    EXPECT_EQ(Sorted(TakeLog()), (Log{"a+b", "b+a"}));
    Frames(5);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(TriggerEventsTest, SlowApproachEntersOnTheStepTheShapesFirstTouch) {
    Circle("a", {0, 0}, 0.5f);
    auto* b = Circle("b", {1.2f, 0}, 0.5f);
    // Steps of 0.03 stay inside the fat bounds, so the tree does not re-insert every step.
    int enteredAt = -1;
    // If nothing is heard by step 12 (x = 0.84), enteredAt stays -1 and the check below fails
    // instead of the loop running on.
    for (int step = 1; step <= 12 && enteredAt < 0; ++step) {
        // Worked out from the step number, not added up, so rounding does not pile up: step 6
        // gives 1.02, still apart, and step 7 gives 0.99.
        b->transform()->SetPosition({1.2f - 0.03f * static_cast<float>(step), 0, 0});
        Frames(1);
        if (!gLog.empty()) enteredAt = step;
    }
    EXPECT_EQ(enteredAt, 7);  // x = 0.99, the first position under the radii's sum
    // The loop only peeked at gLog, so the entries of the entering step are still there to be
    // taken.
    EXPECT_EQ(Sorted(TakeLog()), (Log{"a+b", "b+a"}));
}

TEST_F(TriggerEventsTest, EnterAndExitFollowTheMovementStepByStep) {
    Circle("a", {0, 0}, 0.5f);
    auto* b = Circle("b", {3, 0}, 0.5f);
    Frames(1);
    EXPECT_TRUE(TakeLog().empty());
    b->transform()->SetPosition({0.9f, 0, 0});
    EXPECT_TRUE(TakeLog().empty());  // nothing until the next step
    Frames(1);
    EXPECT_EQ(Sorted(TakeLog()), (Log{"a+b", "b+a"}));
    b->transform()->SetPosition({0.5f, 0, 0});
    Frames(2);
    EXPECT_TRUE(TakeLog().empty());  // still touching: no new enter
    // 1.5 is beyond the radii's sum of 1.0, so the pair parts; 0.8 further down brings it back,
    // and a touch after an exit counts as a new enter.
    b->transform()->SetPosition({1.5f, 0, 0});
    Frames(1);
    EXPECT_EQ(Sorted(TakeLog()), (Log{"a-b", "b-a"}));
    b->transform()->SetPosition({0.8f, 0, 0});
    Frames(1);
    EXPECT_EQ(Sorted(TakeLog()), (Log{"a+b", "b+a"}));
}

TEST_F(TriggerEventsTest, CrossingFromOneAreaToAnotherHearsTheExitFirst) {
    Box("left", {-1, 0}, {1, 1});
    Box("right", {1, 0}, {1, 1});
    auto* walker = Circle("walker", {-1, 0}, 0.2f);
    Frames(1);
    TakeLog();
    // One jump between two steps leaves the left box and lands in the right one, so a single step
    // has both an exit and an enter to hand out.
    walker->transform()->SetPosition({1, 0, 0});
    Frames(1);
    Log log;
    // rfind with position 0 can match only at the start, so this keeps what the walker itself
    // heard, in order, and drops the boxes' own entries such as "left-walker".
    for (const auto& e : TakeLog())
        if (e.rfind("walker", 0) == 0) log.push_back(e);
    EXPECT_EQ(log, (Log{"walker-left", "walker+right"}));
}

TEST_F(TriggerEventsTest, RadiusChangeTakesEffectAtTheNextStep) {
    auto* a = Circle("a", {0, 0}, 0.5f);
    Circle("b", {1.5f, 0}, 0.5f);
    Frames(1);
    auto* circle = a->GetComponent<eng::CircleCollider2D>();
    // Centres are 1.5 apart. Radii 0.5 + 0.5 fall short, 1.2 + 0.5 = 1.7 reach, and 0.4 + 0.5 =
    // 0.9 fall short again. The field is simply written; no handler runs until a step compares the
    // shapes.
    circle->radius = 1.2f;
    EXPECT_TRUE(TakeLog().empty());
    Frames(1);
    EXPECT_EQ(Sorted(TakeLog()), (Log{"a+b", "b+a"}));
    circle->radius = 0.4f;
    Frames(1);
    EXPECT_EQ(Sorted(TakeLog()), (Log{"a-b", "b-a"}));
}

TEST_F(TriggerEventsTest, NothingHappensAtTimeScaleZero) {
    eng::Time::SetTimeScale(0);
    Circle("a", {0, 0}, 0.5f);
    Circle("b", {0.5f, 0}, 0.5f);
    // Ten frames with scaled time standing still run no physics step, so the overlap stays
    // unreported until the scale is back at 1.
    Frames(10);
    EXPECT_TRUE(TakeLog().empty());
    eng::Time::SetTimeScale(1);
    Frames(1);
    EXPECT_EQ(TakeLog().size(), 2u);
}

// ---- who hears --------------------------------------------------------------------------------

TEST_F(TriggerEventsTest, OnlyTheCollidersOwnObjectHearsNotItsParent) {
    auto* enemy = eng::GameObject::Create("enemy");
    // The parent has a recorder but no collider. Its own label would show up in the log if a
    // contact on the child were passed up the hierarchy.
    enemy->AddComponent<TriggerRecorder>("enemyBody");
    auto* hit = eng::GameObject::Create("hitArea");
    hit->transform()->SetParent(enemy->transform());
    hit->AddComponent<eng::CircleCollider2D>();
    hit->AddComponent<TriggerRecorder>();
    Circle("bullet", {0.3f, 0}, 0.1f);
    Frames(1);
    EXPECT_EQ(Sorted(TakeLog()), (Log{"bullet+hitArea", "hitArea+bullet"}));
}

TEST_F(TriggerEventsTest, EveryComponentHearsInOrderDisabledOnesToo) {
    auto* a = eng::GameObject::Create("a");
    a->AddComponent<TriggerRecorder>("first");
    a->AddComponent<eng::CircleCollider2D>();
    // Disabling the component does not silence its trigger callbacks: it still hears, and in its
    // place between "first" and "third".
    a->AddComponent<TriggerRecorder>("second")->SetEnabled(false);
    a->AddComponent<TriggerRecorder>("third");
    auto* b = eng::GameObject::Create("b");
    // b carries no recorder, so the log holds a's entries alone and can be compared unsorted, in
    // the order the components were added.
    b->AddComponent<eng::CircleCollider2D>();
    Frames(1);
    EXPECT_EQ(TakeLog(), (Log{"first+b", "second+b", "third+b"}));
}

TEST_F(TriggerEventsTest, CollidersOnOneObjectNeverTouchButEachMeetsOthers) {
    auto* a = eng::GameObject::Create("a");
    a->AddComponent<eng::CircleCollider2D>();
    a->AddComponent<eng::BoxCollider2D>();
    a->AddComponent<TriggerRecorder>();
    Circle("b", {0.2f, 0}, 0.5f);
    Frames(1);
    // Two colliders on a against one on b make two pairs, heard by both sides: four entries. Names
    // are those of objects, so the two contacts read alike; a contact within a would read "a+a".
    EXPECT_EQ(Sorted(TakeLog()), (Log{"a+b", "a+b", "b+a", "b+a"}));
}

TEST_F(TriggerEventsTest, HandlerReadsTheOtherCollidersTag) {
    auto* a = Circle("a", {0, 0}, 0.5f);
    auto* b = Circle("b", {0.2f, 0}, 0.5f);
    b->tag = "Enemy";
    bool sawEnemy = false;
    // The tag is set on the object and must be readable through the collider as well. sawEnemy
    // starts false, so a handler that is not called fails the test too.
    RecorderOf(a)->onEnter = [&](eng::Collider2D* other) { sawEnemy = other->CompareTag("Enemy") && other->gameObject()->tag == "Enemy"; };
    Frames(1);
    EXPECT_TRUE(sawEnemy);
}

// ---- colliders going away -----------------------------------------------------------------------

TEST_F(TriggerEventsTest, DestroyedObjectReportsExitToTheOtherSideAtOnceAndOnlyOnce) {
    auto* a = Circle("a", {0, 0}, 0.5f);
    auto* b = Circle("b", {0.5f, 0}, 0.5f);
    b->tag = "Enemy";
    Frames(1);
    TakeLog();
    std::string seenTag;
    RecorderOf(a)->onExit = [&](eng::Collider2D* other) { seenTag = other->gameObject()->tag; };
    // No frame runs before the log is taken, so the exit has to come from inside Destroy, while
    // the handler can still read the dying object's tag.
    eng::Destroy(b);
    EXPECT_EQ(TakeLog(), (Log{"a-b"}));  // b, being destroyed, hears nothing
    EXPECT_EQ(seenTag, "Enemy");
    // Later steps no longer find the pair, and must not report its end a second time.
    Frames(3);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(TriggerEventsTest, DestroyedSubtreeTellsOnlyTheObjectsThatStay) {
    auto* parent = Circle("parent", {0, 0}, 0.5f);
    auto* child = Circle("child", {0.2f, 0}, 0.5f);
    child->transform()->SetParent(parent->transform());
    // The circles stand at 0, 0.2 and 0.6, so the largest gap, 0.6, is still under the radii's sum
    // of 1.0 and all three pairs touch.
    Circle("outsider", {0.6f, 0}, 0.5f);
    Frames(1);
    EXPECT_EQ(TakeLog().size(), 6u);  // three pairs, both sides each
    eng::Destroy(parent);
    // The parent-child pair ends as well, but both its sides are being destroyed, so neither hears
    // it.
    EXPECT_EQ(Sorted(TakeLog()), (Log{"outsider-child", "outsider-parent"}));
    Frames(2);
    EXPECT_TRUE(TakeLog().empty());
}

struct RemovalCase {
    const char* name;
    // A plain function pointer: the lambdas in the table convert to it because they capture
    // nothing, so whatever they act on must be reached from go.
    void (*remove)(eng::GameObject* go);
    Log heard;  // both sides, sorted
};

// Where b's object survives, even inactive, b hears its own exit; when the object itself is
// destroyed, a alone hears. DeactivateParent needs b to have a parent, which the test provides.
const RemovalCase kRemovals[] = {
    {"DisableCollider", [](eng::GameObject* go) { go->GetComponent<eng::Collider2D>()->SetEnabled(false); }, {"a-b", "b-a"}},
    {"DeactivateObject", [](eng::GameObject* go) { go->SetActive(false); }, {"a-b", "b-a"}},
    {"DeactivateParent", [](eng::GameObject* go) { go->transform()->parent()->gameObject()->SetActive(false); }, {"a-b", "b-a"}},
    {"DestroyColliderOnly", [](eng::GameObject* go) { eng::Destroy(go->GetComponent<eng::Collider2D>()); }, {"a-b", "b-a"}},
    {"DestroyObject", [](eng::GameObject* go) { eng::Destroy(go); }, {"a-b"}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in RemovalCase's namespace.
// Without it, a failing case would be printed as raw bytes.
void PrintTo(const RemovalCase& c, std::ostream* os) { *os << c.name; }

// Adding the parameter interface to the existing fixture gives TEST_P its GetParam while keeping
// Circle, Sorted and TakeLog.
class TriggerRemovalTest : public TriggerEventsTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(TriggerRemovalTest, ExitsArriveAtOnceOnceAndEnterComesBackOnlyWhenRestored) {
    auto* holder = eng::GameObject::Create("holder");
    Circle("a", {0, 0}, 0.5f);
    auto* b = Circle("b", {0.5f, 0}, 0.5f);
    b->transform()->SetParent(holder->transform());
    Frames(1);
    TakeLog();
    // The log is read with no step in between, so the removal itself must deliver the exits; the
    // three steps after it must add nothing.
    GetParam().remove(b);
    EXPECT_EQ(Sorted(TakeLog()), GetParam().heard);
    Frames(3);
    EXPECT_TRUE(TakeLog().empty());
}

// The case names become part of the test names, which must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Removals, TriggerRemovalTest, ::testing::ValuesIn(kRemovals),
                         [](const ::testing::TestParamInfo<RemovalCase>& i) { return std::string(i.param.name); });

TEST_F(TriggerEventsTest, ReenabledOrReactivatedColliderEntersAgainAtTheNextStep) {
    Circle("a", {0, 0}, 0.5f);
    auto* b = Circle("b", {0.5f, 0}, 0.5f);
    Frames(1);
    ColliderOf(b)->SetEnabled(false);
    TakeLog();
    // Enabling alone calls no handler; the enter waits for a step to find the overlap again.
    ColliderOf(b)->SetEnabled(true);
    EXPECT_TRUE(TakeLog().empty());
    Frames(1);
    EXPECT_EQ(Sorted(TakeLog()), (Log{"a+b", "b+a"}));
    b->SetActive(false);
    // Off and on again with no step between still counts as a parting: the exits are delivered at
    // once, and the next step reports a fresh enter.
    b->SetActive(true);
    EXPECT_EQ(Sorted(TakeLog()), (Log{"a-b", "b-a"}));
    Frames(1);
    EXPECT_EQ(Sorted(TakeLog()), (Log{"a+b", "b+a"}));
}

TEST_F(TriggerEventsTest, ColliderThatCannotBePlacedExitsUntilItCanAgain) {
    Circle("a", {0, 0}, 0.5f);
    auto* b = Circle("b", {0.5f, 0}, 0.5f);
    Frames(1);
    TakeLog();
    // A NaN position gives the collider no place to be tested at, so the pair ends as if the
    // shapes had parted. A finite position must bring it back, with nothing left over from the
    // NaN.
    b->transform()->SetPosition({std::numeric_limits<float>::quiet_NaN(), 0, 0});
    Frames(1);
    EXPECT_EQ(Sorted(TakeLog()), (Log{"a-b", "b-a"}));
    b->transform()->SetPosition({0.5f, 0, 0});
    Frames(1);
    EXPECT_EQ(Sorted(TakeLog()), (Log{"a+b", "b+a"}));
}

// ---- handlers changing the scene -----------------------------------------------------------------

TEST_F(TriggerEventsTest, EnterHandlerDestroyingTheOtherLeavesBothSidesBalanced) {
    auto* a = Circle("a", {0, 0}, 0.5f);
    auto* b = Circle("b", {0.5f, 0}, 0.5f);
    // Whichever side hears first destroys the other, whose own enter is then dropped.
    RecorderOf(a)->onEnter = [b](eng::Collider2D*) { eng::Destroy(b); };
    RecorderOf(b)->onEnter = [a](eng::Collider2D*) { eng::Destroy(a); };
    // The refs can be asked after the step whether their object lives; the raw pointers could not,
    // as one of the two objects is gone by then.
    eng::Ref<eng::GameObject> aRef = a, bRef = b;
    Frames(1);
    Log log = TakeLog();
    // Must stop the test here, since log[0] is read next.
    ASSERT_EQ(log.size(), 2u);
    bool aFirst = log[0] == "a+b";
    // The survivor hears its enter, then the exit that its own Destroy call sets off. The
    // destroyed side hears neither.
    EXPECT_EQ(log, aFirst ? (Log{"a+b", "a-b"}) : (Log{"b+a", "b-a"}));
    EXPECT_NE(eng::IsAlive(aRef), eng::IsAlive(bRef));
    Frames(2);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(TriggerEventsTest, QueuedExitHandedOutEarlyIsNotRepeated) {
    auto* a = Circle("a", {0, 0}, 0.5f);
    auto* b = Circle("b", {0.5f, 0}, 0.5f);
    Frames(1);
    TakeLog();
    // Both exits are queued by the same step; the first handler switches the other side off.
    RecorderOf(a)->onExit = [b](eng::Collider2D*) { b->GetComponent<eng::Collider2D>()->SetEnabled(false); };
    RecorderOf(b)->onExit = [a](eng::Collider2D*) { a->GetComponent<eng::Collider2D>()->SetEnabled(false); };
    b->transform()->SetPosition({1.5f, 0, 0});
    Frames(1);
    // If a hears first, its handler disables b's collider, which hands b its exit there and then.
    // The exit still queued for b must then be dropped, or "b-a" would appear twice.
    EXPECT_EQ(Sorted(TakeLog()), (Log{"a-b", "b-a"}));
}

TEST_F(TriggerEventsTest, EnterHandlerDestroyingAThirdObjectSkipsItsQueuedEvents) {
    auto* a = Circle("a", {0, 0}, 0.5f);
    auto* b = Circle("b", {0.2f, 0}, 0.5f);
    auto* c = Circle("c", {-0.2f, 0}, 0.5f);
    // a destroys c on its first enter; c may have heard at most what came before that.
    bool done = false;
    // a can have two enters coming, from b and from c; the flag keeps the second from destroying c
    // again.
    RecorderOf(a)->onEnter = [&](eng::Collider2D*) {
        if (!done) eng::Destroy(c);
        done = true;
    };
    eng::Ref<eng::GameObject> bRef = b, cRef = c;
    Frames(1);
    Log log = TakeLog();
    // Every surviving receiver's story with c ends in an exit if it began with an enter.
    for (std::string who : {"a", "b"}) {
        // If a hears "a+c" first, destroying c adds "a-c" and the balance goes 1, 0. If "a+b"
        // comes first, c is gone before "a+c" and it stays 0. A negative value means an exit
        // without its enter, a positive end an enter never closed.
        int balance = 0;
        for (const auto& e : log) {
            if (e == who + "+c") ++balance;
            if (e == who + "-c") --balance;
            EXPECT_GE(balance, 0) << who;
        }
        EXPECT_EQ(balance, 0) << who;
    }
    EXPECT_FALSE(eng::IsAlive(cRef));
    EXPECT_TRUE(eng::IsAlive(bRef));
    // a and b still touch: their enters came through.
    EXPECT_NE(std::find(log.begin(), log.end(), "a+b"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "b+a"), log.end());
}

TEST_F(TriggerEventsTest, ObjectCreatedInAHandlerEntersAtTheNextStep) {
    auto* a = Circle("a", {0, 0}, 0.5f);
    auto* b = Circle("b", {0.5f, 0}, 0.5f);
    RecorderOf(a)->onEnter = [](eng::Collider2D* other) {
        // The name check keeps a's enter with "spawned" from spawning yet another. At -0.6 the new
        // circle reaches a (0.6 apart) but not b (1.1 apart), so the second step has one new pair.
        if (other->gameObject()->name == "b") Circle("spawned", {-0.6f, 0}, 0.5f);
    };
    (void)b;
    Frames(1);
    EXPECT_EQ(Sorted(TakeLog()), (Log{"a+b", "b+a"}));
    Frames(1);
    EXPECT_EQ(Sorted(TakeLog()), (Log{"a+spawned", "spawned+a"}));
}

TEST_F(TriggerEventsTest, HandlerThrowingIsLoggedAndTheOthersStillHear) {
    auto* a = eng::GameObject::Create("a");
    a->AddComponent<eng::CircleCollider2D>();
    // The recorder writes its entry before it calls onEnter, so "thrower+b" is logged although the
    // handler throws.
    a->AddComponent<TriggerRecorder>("thrower")->onEnter = [](eng::Collider2D*) { throw std::runtime_error("boom"); };
    a->AddComponent<TriggerRecorder>("after");
    eng::GameObject::Create("b")->AddComponent<eng::CircleCollider2D>();
    Frames(1);
    EXPECT_EQ(TakeLog(), (Log{"thrower+b", "after+b"}));
    EXPECT_TRUE(eng::logging::CapturedContains("boom", eng::LogLevel::Error));
}

// A component hears only the contact steps it overrides, however often the touch repeats.
TEST_F(TriggerEventsTest, EachContactStepReachesOnlyTheComponentsThatOverrideIt) {
    struct ExitOnly : eng::Component {
        void OnTriggerExit2D(eng::Collider2D* other) override { gLog.push_back("exitOnly-" + other->gameObject()->name); }
    };
    struct EnterOnly : eng::Component {
        void OnTriggerEnter2D(eng::Collider2D* other) override { gLog.push_back("enterOnly+" + other->gameObject()->name); }
    };
    // Circle already adds a recorder, so a's components hear in the order recorder, ExitOnly,
    // EnterOnly.
    auto* a = Circle("a", {0, 0}, 0.5f);
    a->AddComponent<ExitOnly>();
    a->AddComponent<EnterOnly>();
    auto* b = Circle("b", {5, 0}, 0.5f);
    for (int round = 0; round < 3; ++round) {
        b->transform()->SetPosition(Vec2{0.5f, 0});
        Frames(1);
        b->transform()->SetPosition(Vec2{5, 0});
        Frames(1);
        // Compared unsorted: a's listeners come before b's, and a round's enters before its exits.
        // Three rounds show that repeated touches reach the same components.
        EXPECT_EQ(TakeLog(), (Log{"a+b", "enterOnly+b", "b+a", "a-b", "exitOnly-b", "b-a"})) << "round " << round;
    }
}

}  // namespace
