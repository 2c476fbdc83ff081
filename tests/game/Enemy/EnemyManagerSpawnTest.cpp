/*
 * Steps the enemy spawner in fixed frames and checks when enemies appear, where they stand, how
 * they are numbered and counted, and when they leave the list. A test builds a manager with child
 * spawn points, gives it spawn tables made in memory, queues the random draws it cares about and
 * calls StartSpawn. That call already makes the first attempt, so whatever must shape the first
 * enemy has to be set before it. Later attempts happen while frames are stepped, which is why
 * frame counts are exact on both sides of a limit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Enemy/EnemyBase.h"
#include "Enemy/EnemyGroupPack.h"
#include "Enemy/EnemyManager.h"
#include "EnemyTestSupport.h"
#include "engine/core/World.h"
#include "typing/InputWordControl.h"
#include "typing/PlayerKeyTypeControl.h"

namespace {

using game::EnemyBase;
using game::EnemyCondition;
using game::EnemyGroup;
using game::EnemyGroupPack;
using game::EnemyManager;
using game::EnemyType;

// Frames of the fixed 1/60 s frame in the spawner's base wait of 3 s.
constexpr int kIntervalFrames = 180;

// Conditions read as {level, cap}: {1, 4} allows four enemies of the type from player level 1.
// Groups read as {lowerLevel, upperLevel, template}, with the upper level excluded. The pack is
// returned as const, so a test settles its contents here.
std::shared_ptr<const EnemyGroupPack> Table(EnemyType type, std::vector<EnemyCondition> conditions,
                                            std::vector<EnemyGroup> groups) {
    auto t = std::make_shared<EnemyGroupPack>();
    t->EnemyType = type;
    t->conditions = std::move(conditions);
    t->groups = std::move(groups);
    return t;
}

class EnemySpawnTest : public test::EnemyFixture {
protected:
    void SetUp() override {
        test::EnemyFixture::SetUp();
        random = &Script();
    }
    // A manager with spawn points at these positions (relative to the manager, which stands away
    // from the origin so that the spawn points' local positions are what count).
    EnemyManager* MakeManager(std::vector<eng::Vec3> points) {
        // The root stands at (100, 100, 0) and each spawn point becomes its child before the
        // position is set, so points[i] is a local position whatever the root's place.
        eng::BuildScope scope;
        eng::GameObject* go = eng::GameObject::Create("EnemyManager");
        go->transform()->SetPosition({100, 100, 0});
        for (size_t i = 0; i < points.size(); ++i) {
            eng::GameObject* p = eng::GameObject::Create("Spawn" + std::to_string(i));
            p->transform()->SetParent(go->transform(), false);
            p->transform()->SetLocalPosition(points[i]);
        }
        // The component is added last, when the spawn points are already children of its object.
        return go->AddComponent<EnemyManager>();
    }
    // The list can hold references to destroyed enemies until the manager's next frame, so its
    // size may exceed this count. An enemy that is still dying has its object and is counted.
    size_t Live(EnemyManager* m) const {
        size_t n = 0;
        for (const auto& e : m->Enemies())
            if (e) ++n;
        return n;
    }
    // Kills one live enemy and lets its death run to its end.
    void KillOne(EnemyManager* m) {
        for (const auto& e : m->Enemies())
            if (EnemyBase* enemy = e.Get(); enemy && !enemy->IsDead()) {
                // The hit starts the death of the first enemy in list order that is not yet dying;
                // the break spares the others. The frames that the death takes are stepped by the
                // caller.
                enemy->Damage(false, 1e6f);
                break;
            }
    }

    // Values are queued per range, so the order of draws from different ranges does not matter to
    // a script. Integer ranges exclude their upper end: Ints(0, 2, ...) picks index 0 or 1.
    test::KeyedRandom* random = nullptr;
};

TEST_F(EnemySpawnTest, FirstEnemyComesAtOnceNamedAndNumberedFromZero) {
    EnemyManager* m = MakeManager({{10, 20, 0}, {-10, 20, 0}});
    m->groups = {Table(EnemyType::soldier, {{1, 4}}, {{1, 100, test::kStandingEnemy}})};
    // The two floats are the x and y scatter around the chosen spawn point.
    random->Floats(-3, 3, {1.5f, -2.0f});
    random->Ints(0, 2, {1});  // the second spawn point
    m->StartSpawn();
    ASSERT_EQ(m->Enemies().size(), 1u);
    EnemyBase* first = m->Enemies()[0].Get();
    EXPECT_EQ(first->EnemyID(), 0);
    EXPECT_EQ(first->gameObject()->name, std::string(test::kStandingEnemy) + " @ 0");
    // The second point's local (-10, 20, 0) plus the scatter (1.5, -2) gives (-8.5, 18, 0). The
    // manager's own (100, 100) is not added.
    EXPECT_EQ(first->Position(), (eng::Vec3{-8.5f, 18, 0}));
    EXPECT_EQ(m->EnemyCount(EnemyType::soldier), 1);
    EXPECT_EQ(m->NextEnemyID(), 1);

    // The enemy is a typing target as soon as it is spawned, but its word is checked two frames
    // later.
    const auto& targets = game::PlayerKeyTypeControl::Instance()->CheckTargets();
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0].Get(), first->gameObject());
    Frames(2);
    EXPECT_TRUE(first->WordControl()->HasWord());
}

TEST_F(EnemySpawnTest, SpawnsWaitTheIntervalPlusJitter) {
    EnemyManager* m = MakeManager({{0, 0, 0}});
    m->groups = {Table(EnemyType::soldier, {{1, 10}}, {{1, 100, test::kStandingEnemy}})};
    random->Floats(0, 3, {0.5f});
    m->StartSpawn();
    // A jitter of 0.5 s is 30 frames, so the wait is 180 + 30 = 210 frames: nothing new at frame
    // 209, the second enemy at 210.
    Frames(kIntervalFrames + 30 - 1);
    EXPECT_EQ(m->Enemies().size(), 1u);
    Frames(1);
    EXPECT_EQ(m->Enemies().size(), 2u);
    // No jitter scripted next: exactly the 3 s base wait.
    Frames(kIntervalFrames - 1);
    EXPECT_EQ(m->Enemies().size(), 2u);
    Frames(1);
    EXPECT_EQ(m->Enemies().size(), 3u);
}

TEST_F(EnemySpawnTest, CapHoldsUntilAnEnemyLeaves) {
    EnemyManager* m = MakeManager({{0, 0, 0}});
    m->groups = {Table(EnemyType::soldier, {{1, 2}}, {{1, 100, test::kStandingEnemy}})};
    m->StartSpawn();
    Frames(kIntervalFrames);
    ASSERT_EQ(Live(m), 2u);
    // Three more waits pass with the count at the cap of 2, and no third enemy comes.
    Frames(kIntervalFrames * 3);
    EXPECT_EQ(Live(m), 2u);
    EXPECT_EQ(m->EnemyCount(EnemyType::soldier), 2);

    KillOne(m);
    Frames(29);  // a dying enemy still holds its place
    EXPECT_EQ(m->EnemyCount(EnemyType::soldier), 2);
    // Attempts refused by the cap use up no id: 0 and 1 are taken, so 2 is still next.
    EXPECT_EQ(m->NextEnemyID(), 2);
    Frames(2);  // its death ends; the spawner, trying every frame, fills the place at once
    EXPECT_EQ(Live(m), 2u);
    EXPECT_EQ(m->EnemyCount(EnemyType::soldier), 2);
    // The replacement took id 2; the id of the dead enemy is not given out again.
    EXPECT_EQ(m->NextEnemyID(), 3);
}

struct WindowCase {
    int32_t playerLevel;
    bool spawns;
};

// GoogleTest finds this overload by argument type and prints the level in place of the raw bytes
// of the struct.
void PrintTo(const WindowCase& c, std::ostream* os) { *os << "level " << c.playerLevel; }

class EnemyLevelWindow : public EnemySpawnTest, public ::testing::WithParamInterface<WindowCase> {};

// An entry spawns at lowerLevel <= level < upperLevel; a table spawns from its first condition's level.
TEST_P(EnemyLevelWindow, EntryWindowExcludesItsUpperLevel) {
    const WindowCase& c = GetParam();
    EnemyManager* m = MakeManager({{0, 0, 0}});
    // Two limits meet here. At level 1 the entry is open but the table, starting at 2, holds back;
    // at 2 and 4 both allow a spawn; at 5 and 6 the table applies but the entry [1, 5) is closed.
    m->groups = {Table(EnemyType::soldier, {{2, 5}}, {{1, 5, test::kStandingEnemy}})};
    RaisePlayerLevel(c.playerLevel);
    m->StartSpawn();
    Frames(10);
    EXPECT_EQ(m->Enemies().empty(), !c.spawns);
}

INSTANTIATE_TEST_SUITE_P(Levels, EnemyLevelWindow,
                         ::testing::Values(WindowCase{1, false}, WindowCase{2, true}, WindowCase{4, true},
                                           WindowCase{5, false}, WindowCase{6, false}));

TEST_F(EnemySpawnTest, TableBelowItsFirstLevelWaitsForTheLevel) {
    EnemyManager* m = MakeManager({{0, 0, 0}});
    m->groups = {Table(EnemyType::soldier, {{3, 4}}, {{1, 100, test::kStandingEnemy}})};
    m->StartSpawn();
    Frames(kIntervalFrames * 2);
    EXPECT_TRUE(m->Enemies().empty());
    // The level rises after StartSpawn, and the enemy comes within two frames: a waiting table
    // notices the level without sitting out another interval.
    RaisePlayerLevel(3);
    Frames(2);
    EXPECT_EQ(m->Enemies().size(), 1u);
}

TEST_F(EnemySpawnTest, TenDrawsOrMoreSkipTheWait) {
    EnemyManager* m = MakeManager({{0, 0, 0}});
    // Entry 0 is out of the player's window; entry 1 in it.
    m->groups = {Table(EnemyType::soldier, {{1, 10}},
                       {{50, 60, test::kStandingEnemy}, {1, 100, test::kStandingEnemy}})};
    // Nine misses, then two hits. StartSpawn makes the first draw and each frame one more, so
    // after 8 frames nine draws have missed. The hit on draw ten drops the 180-frame wait, and the
    // eleventh value serves the very next frame.
    random->Ints(0, 2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1});
    m->StartSpawn();
    Frames(8);
    EXPECT_TRUE(m->Enemies().empty());
    Frames(1);  // the tenth draw hits
    EXPECT_EQ(m->Enemies().size(), 1u);
    Frames(1);  // and the next spawn comes a frame later
    EXPECT_EQ(m->Enemies().size(), 2u);
}

TEST_F(EnemySpawnTest, IdsRunOnAcrossSpawnersAndChildren) {
    EnemyManager* m = MakeManager({{0, 0, 0}});
    m->groups = {Table(EnemyType::soldier, {{1, 10}}, {{1, 100, test::kStandingEnemy}})};
    m->StartSpawn();
    // The call hands out the id and advances the counter. The first enemy has 0, this call takes
    // 1, and the next spawned enemy gets 2.
    EXPECT_EQ(m->GetEnemyID(), 1);  // a group head's child takes the next id
    Frames(kIntervalFrames);
    ASSERT_EQ(m->Enemies().size(), 2u);
    EXPECT_EQ(m->Enemies()[1]->EnemyID(), 2);
    EXPECT_EQ(m->Enemies()[1]->gameObject()->name, std::string(test::kStandingEnemy) + " @ 2");
}

TEST_F(EnemySpawnTest, CountersIgnoreKindsWithoutOne) {
    EnemyManager* m = MakeManager({});
    // Counting up one of these kinds has no effect, and asking for its count gives an empty
    // optional, not zero.
    for (EnemyType t : {EnemyType::groupChild, EnemyType::shatterChild, EnemyType::sniperBullet}) {
        m->EnemyCountUp(t);
        EXPECT_FALSE(m->EnemyCount(t).has_value());
    }
    // A counter is not clamped at zero: counting down a kind that was never counted up leaves -1.
    m->EnemyCountDown(EnemyType::tank);
    EXPECT_EQ(m->EnemyCount(EnemyType::tank), -1);
}

TEST_F(EnemySpawnTest, PlainSpawnerEndsAfterTheBatchThatPassesTheLimit) {
    EnemyManager* m = MakeManager({{0, 0, 0}});
    // 999 stand-ins, kept inactive so they cost nothing per frame.
    for (int i = 0; i < 999; ++i) {
        eng::GameObject* go = eng::GameObject::Create("stand-in");
        go->SetActive(false);
        m->AddEnemy(go->AddComponent<EnemyBase>());
    }
    // With no spawn table set, the manager takes its templates from enemiesPrefab.
    m->enemiesPrefab = {test::kStandingEnemy};
    // The batch size is drawn from 1 to 3. The limit is not checked within a batch: 999 listed
    // enemies plus a full batch of 3 make 1002.
    random->Ints(1, 4, {3});
    m->StartSpawn();
    EXPECT_EQ(m->Enemies().size(), 1002u);
    EXPECT_EQ(m->Enemies().back()->gameObject()->name, test::kStandingEnemy);  // unnamed
    EXPECT_EQ(m->EnemyCount(EnemyType::soldier), 0);                          // uncounted
    // After one wait the spawner finds the list past its limit and ends without adding another
    // batch.
    Frames(kIntervalFrames + 1);
    EXPECT_FALSE(m->IsSpawning());
    EXPECT_EQ(m->Enemies().size(), 1002u);
}

TEST_F(EnemySpawnTest, DestroyedEnemiesLeaveTheListNextFrameInOrder) {
    EnemyManager* m = MakeManager({});
    std::vector<EnemyBase*> all;
    for (int i = 0; i < 3; ++i) {
        EnemyBase* e = eng::GameObject::Create("e")->AddComponent<EnemyBase>();
        m->AddEnemy(e);
        all.push_back(e);
    }
    eng::Destroy(all[1]->gameObject());
    // Destroying the object does not touch the list; the manager drops the entry in its own next
    // frame.
    EXPECT_EQ(m->Enemies().size(), 3u);
    Frames(1);
    ASSERT_EQ(m->Enemies().size(), 2u);
    EXPECT_EQ(m->Enemies()[0].Get(), all[0]);
    EXPECT_EQ(m->Enemies()[1].Get(), all[2]);
}

TEST_F(EnemySpawnTest, MoveStopEndsSpawningAndStopsEveryEnemy) {
    EnemyManager* m = MakeManager({{0, 10, 0}});
    m->groups = {Table(EnemyType::soldier, {{1, 10}}, {{1, 100, "EnemySoliderBat"}})};
    m->StartSpawn();
    Frames(30);
    ASSERT_EQ(m->Enemies().size(), 1u);
    EnemyBase* soldier = m->Enemies()[0].Get();
    m->MoveStop();
    EXPECT_FALSE(m->IsSpawning());
    EXPECT_TRUE(soldier->StopFlag());
    eng::Vec3 stoppedAt = soldier->Position();
    // Under a cap of 10, three intervals would have brought more enemies. The position is compared
    // exactly, so even a small drift of the stopped enemy fails.
    Frames(kIntervalFrames * 3);
    EXPECT_EQ(m->Enemies().size(), 1u);
    EXPECT_EQ(soldier->Position(), stoppedAt);
}

}  // namespace
