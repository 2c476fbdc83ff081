// The enemy toggles' flags: one per template, built at start, guarded at the list's ends.
#include "Debug/EnemyDebugManager.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "support/EngineFixture.h"

namespace {

using game::EnemyDebugManager;

// Make fills two of the lists of names and leaves the tanks' list empty, so the tests can compare
// filled and empty kinds.
class EnemyDebugManagerTest : public test::EngineFixture {
protected:
    EnemyDebugManager* Make() {
        auto* m = eng::GameObject::Create("EnemyDebugManager")->AddComponent<EnemyDebugManager>();
        // The names must be in place before the first frame, because the flags are built from them
        // at start.
        m->enemySoldier = {"EnemySoliderBat", "EnemySoldierBig"};
        m->enemyGroupHead = {"EnemyGroupHeadBeholder"};
        Frames(1);
        return m;
    }
};

TEST_F(EnemyDebugManagerTest, StartBuildsOneFalseFlagPerTemplate) {
    EnemyDebugManager* m = Make();
    // Two soldier names give two flags, one group head gives one, and the tanks without names get
    // none.
    EXPECT_EQ(m->enemySoldierEnableFlag, (std::vector<bool>{false, false}));
    EXPECT_EQ(m->enemyGroupHeadEnableFlag, (std::vector<bool>{false}));
    EXPECT_TRUE(m->enemyTankEnableFlag.empty());
    m->SetEnableFlagTypeSoldier(1, true);
    EXPECT_TRUE(m->GetEnableFlagTypeSoldier(1));
    EXPECT_FALSE(m->GetEnableFlagTypeSoldier(0));
    m->SetEnableFlagTypeGroupHead(0, true);
    EXPECT_TRUE(m->GetEnableFlagTypeGroupHead(0));
}

TEST_F(EnemyDebugManagerTest, ToggleBeyondItsKindsListReadsOffAndIgnoresWritesWithOneWarning) {
    EnemyDebugManager* m = Make();
    eng::logging::BeginCapture();
    // With two soldiers only 0 and 1 are valid. Index 2 is the first past the end, and writing to
    // it must not enlarge the list.
    m->SetEnableFlagTypeSoldier(2, true);
    EXPECT_FALSE(m->GetEnableFlagTypeSoldier(2));
    EXPECT_FALSE(m->GetEnableFlagTypeSoldier(6));
    EXPECT_FALSE(m->GetEnableFlagTypeSoldier(-1));
    EXPECT_EQ(m->enemySoldierEnableFlag.size(), 2u);
    m->SetEnableFlagTypeTank(0, true);
    EXPECT_FALSE(m->GetEnableFlagTypeTank(0));
    EXPECT_TRUE(m->enemyTankEnableFlag.empty());
    int warnings = 0;
    for (const auto& l : eng::logging::Captured()) warnings += l.level == eng::LogLevel::Warning;
    // Four bad soldier calls and two bad tank calls make six, but each kind warns once.
    EXPECT_EQ(warnings, 2);  // one for the soldiers' flags, one for the tanks'
}

}  // namespace
