// Object sets and the keyboard while the console's panel is open.
#include "Debug/DebugManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "platform/DebugConsole.h"
#include "support/EngineFixture.h"
#include "typing/PlayerKeyTypeControl.h"

namespace {

using game::DebugManager;

class DebugManagerTest : public test::EngineFixture {
protected:
    void TearDown() override {
        // This also runs after tests that never created a console or have already destroyed it, so
        // Destroy has to accept that there is none.
        platform::DebugConsole::Destroy();
        EngineFixture::TearDown();
    }
    DebugManager* MakeManager() { return eng::GameObject::Create("DebugManager")->AddComponent<DebugManager>(); }
    // Leaves Enabled at its default, which the tests expect to be false even when the objects in
    // the set are active.
    static DebugManager::DebugObjectSet Set(const std::string& name, std::vector<eng::GameObject*> objects) {
        DebugManager::DebugObjectSet s;
        s.Name = name;
        for (auto* o : objects) s.Objects.push_back(o);
        return s;
    }
};

TEST_F(DebugManagerTest, FirstOfTwoSetsNamedBannerIsReadAndSwitched) {
    DebugManager* m = MakeManager();
    auto* a = eng::GameObject::Create("A");
    auto* b = eng::GameObject::Create("B");
    // Two sets share a name on purpose. The search stops at the first, index 1, and switching goes
    // by index, so B in the set at index 2 must stay untouched.
    m->objectSets = {Set("Other", {}), Set("Banner", {a}), Set("Banner", {b})};
    int32_t index = m->SearchIndexForName("Banner");
    EXPECT_EQ(index, 1);
    m->ChangeEnabled(index, false);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    EXPECT_FALSE(m->GetEnabled(index));
    m->ChangeEnabled(index, true);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(m->GetEnabled(1));
    EXPECT_FALSE(m->objectSets[2].Enabled);
    // Names are compared with their case, and a name that is not found gives -1.
    EXPECT_EQ(m->SearchIndexForName("banner"), -1);
}

TEST_F(DebugManagerTest, EmptySetChangesOnlyItsFlag) {
    DebugManager* m = MakeManager();
    auto* bystander = eng::GameObject::Create("Bystander");
    m->objectSets = {Set("Banner", {})};
    m->ChangeEnabled(0, true);
    // The set has no objects to look at, so the state read back must come from the set's own flag.
    EXPECT_TRUE(m->GetEnabled(0));
    m->ChangeEnabled(0, false);
    EXPECT_FALSE(m->GetEnabled(0));
    EXPECT_TRUE(bystander->activeSelf());
}

TEST_F(DebugManagerTest, DestroyedObjectInASetIsSkipped) {
    DebugManager* m = MakeManager();
    auto* gone = eng::GameObject::Create("Gone");
    auto* kept = eng::GameObject::Create("Kept");
    m->objectSets = {Set("Banner", {gone, kept})};
    eng::Destroy(gone);
    // The frame lets the destruction finish. The set then still holds a reference to Gone, which
    // the switch must step over to reach Kept.
    Frames(1);
    m->ChangeEnabled(0, false);
    EXPECT_FALSE(kept->activeSelf());
    EXPECT_FALSE(m->GetEnabled(0));
}

TEST_F(DebugManagerTest, IndexOutsideTheSetsReadsOffAndIgnoresWritesWithOneWarning) {
    DebugManager* m = MakeManager();
    auto* a = eng::GameObject::Create("A");
    m->objectSets = {Set("Other", {a})};
    int32_t missing = m->SearchIndexForName("Banner");
    ASSERT_EQ(missing, -1);
    eng::logging::BeginCapture();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(m->GetEnabled(missing));
        m->ChangeEnabled(missing, false);
    }
    m->ChangeEnabled(5, false);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(m->objectSets[0].Enabled);
    // Seven calls used a bad index: three reads and three writes at -1, and one write at 5. They
    // share one warning, so repeated reads cannot flood the log.
    EXPECT_EQ(std::count_if(eng::logging::Captured().begin(), eng::logging::Captured().end(),
                            [](const eng::LogLine& l) { return l.level == eng::LogLevel::Warning; }),
              1);
}

TEST_F(DebugManagerTest, PendingSetBindsTheObjectsOfItsNameOnceTheyExist) {
    DebugManager* m = MakeManager();
    // A pending set holds a set name and the names of objects to look for, in place of the objects
    // themselves.
    m->pendingSets = {{"Banner", {"AdBanner"}}};
    Frames(1);
    // No object has the name yet, so the set is not bound and cannot be found, but it stays
    // pending for a later search.
    EXPECT_EQ(m->SearchIndexForName("Banner"), -1);
    auto* banner = eng::GameObject::Create("AdBanner");
    // A second object of the same name: binding must collect both, not stop at the first match.
    auto* strip = eng::GameObject::Create("AdBanner");
    // The search does the binding itself, with no frame in between. The list of sets was empty, so
    // the new set lands at index 0.
    int32_t index = m->SearchIndexForName("Banner");
    ASSERT_EQ(index, 0);
    EXPECT_TRUE(m->GetEnabled(index));  // the banner shows when it is bound
    m->ChangeEnabled(index, false);
    EXPECT_FALSE(banner->activeSelf());
    EXPECT_FALSE(strip->activeSelf());
    // A bound set leaves the pending list, so a later search cannot bind it a second time.
    EXPECT_TRUE(m->pendingSets.empty());
}

// The keyboard follows the panel: closed while visible, opened when it hides.
class DebugManagerKeyboardTest : public DebugManagerTest {
protected:
    void SetUp() override {
        DebugManagerTest::SetUp();
        platform::DebugConsole::Create();
        console = platform::DebugConsole::Get();
        keys = eng::GameObject::Create("Keys")->AddComponent<game::PlayerKeyTypeControl>();
        MakeManager();
        // The manager gets a frame with the panel hidden before the keyboard opens, so the tests
        // start from a settled state.
        Frames(1);
        keys->KeyboardOpen();
    }
    platform::DebugConsole* console = nullptr;
    game::PlayerKeyTypeControl* keys = nullptr;
};

TEST_F(DebugManagerKeyboardTest, ClosedWhileThePanelIsVisibleAndReopenedWhenItHides) {
    Frames(2);
    EXPECT_TRUE(keys->IsKeyboardOpen());
    console->ShowPanel();
    // The keyboard reacts during a frame, not inside ShowPanel, so one has to pass before the
    // check.
    Frames(1);
    EXPECT_FALSE(keys->IsKeyboardOpen());
    // A dismissed keyboard is not brought back while the panel stays open.
    eng::ScriptedInput::DismissKeyboard();
    Frames(5);
    EXPECT_FALSE(keys->IsKeyboardOpen());
    EXPECT_FALSE(keys->Keyboard()->active());
    console->HidePanel();
    Frames(1);
    // Hiding the panel opens the keyboard even though it was dismissed in the meantime; its state
    // before that is not consulted.
    EXPECT_TRUE(keys->IsKeyboardOpen());
    EXPECT_TRUE(keys->Keyboard()->active());
}

TEST_F(DebugManagerKeyboardTest, TouchesTheKeyboardOnlyWhenTheVisibilityChanges) {
    keys->KeyboardClose();
    // The panel stays hidden through these frames. A manager that enforced the state instead of
    // reacting to a change would open the keyboard again.
    Frames(3);
    // The panel never showed, so the game's own closing stands.
    EXPECT_FALSE(keys->IsKeyboardOpen());
}

TEST_F(DebugManagerKeyboardTest, WithoutTheConsoleServiceNothingHappens) {
    // SetUp created the console and the manager has already run with it, so this covers the
    // service vanishing in mid-play.
    platform::DebugConsole::Destroy();
    keys->KeyboardClose();
    Frames(3);
    EXPECT_FALSE(keys->IsKeyboardOpen());
}

}  // namespace
