// The debug console service headless: listing order, labels, ranges, notices, panel toggles.
#include "platform/DebugConsole.h"

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "support/EngineFixture.h"

namespace {

using platform::DebugConsole;
using platform::DebugOption;
using platform::DebugOptionKind;
using platform::DebugValue;

// A container with one option of each kind, its values kept in plain fields.
class SampleOptions : public platform::DebugOptionContainer {
public:
    bool flag = false;
    int32_t number = 0;
    float interval = 0.5f;
    std::string name = "first";
    // Counts how often the Press action has run.
    int pressed = 0;
    int32_t level = 1;

    // Builds the list anew on each call. The lambdas capture this, so the container has to outlive
    // whoever holds the options. Press (sort 2) is declared before Name (sort 1) so that the
    // listing test can tell sorting from declaration order.
    std::vector<DebugOption> Options() override {
        std::vector<DebugOption> v;
        // Returns a reference into the vector, which the next push_back may invalidate by moving
        // the elements. Each entry is therefore filled in completely before add is called again.
        auto add = [&](std::string cat, std::string member, std::string display, int sort, DebugOptionKind kind) -> DebugOption& {
            DebugOption o;
            o.category = std::move(cat);
            o.member = std::move(member);
            o.displayName = std::move(display);
            o.sortOrder = sort;
            o.kind = kind;
            v.push_back(std::move(o));
            return v.back();
        };
        auto& f = add("Time", "Flag", "停止切り替え", 0, DebugOptionKind::Bool);
        f.get = [this] { return DebugValue(flag); };
        f.set = [this](const DebugValue& x) { flag = std::get<bool>(x); };
        auto& n = add("Skill", "Number", "", 0, DebugOptionKind::Int);
        n.hasRange = true, n.min = 0, n.max = 8;
        n.get = [this] { return DebugValue(number); };
        n.set = [this](const DebugValue& x) { number = std::get<int32_t>(x); };
        auto& press = add("Skill", "Press", "", 2, DebugOptionKind::Action);
        press.press = [this] { ++pressed; };
        auto& nm = add("Skill", "Name", "", 1, DebugOptionKind::Text);
        // Without a set function the option is read-only, and Write refuses it. Level below is the
        // same, even though it has a range.
        nm.get = [this] { return DebugValue(name); };
        auto& iv = add("Auto", "Interval", "入力間隔", 1, DebugOptionKind::Float);
        iv.get = [this] { return DebugValue(interval); };
        iv.set = [this](const DebugValue& x) { interval = std::get<float>(x); };
        auto& lv = add("Level", "Level", "", 0, DebugOptionKind::Int);
        lv.hasRange = true, lv.min = 1, lv.max = 100;
        lv.get = [this] { return DebugValue(level); };
        // A second entry of an earlier category, declared last.
        auto& late = add("Time", "Late", "", 0, DebugOptionKind::Bool);
        late.get = [] { return DebugValue(true); };
        late.set = [](const DebugValue&) {};
        return v;
    }
};

class DebugConsoleTest : public test::EngineFixture {
protected:
    // The engine comes up before the console, and the container is registered last because it
    // needs an existing console.
    void SetUp() override {
        EngineFixture::SetUp();
        DebugConsole::Create();
        console = DebugConsole::Get();
        console->AddOptionContainer(&options);
    }
    // Takes the reverse order, so the console is gone before the options it was given a pointer to
    // are destroyed with the fixture.
    void TearDown() override {
        DebugConsole::Destroy();
        EngineFixture::TearDown();
    }
    SampleOptions options;
    DebugConsole* console = nullptr;
};

TEST_F(DebugConsoleTest, ListsByCategoryInDeclarationOrderThenBySortOrder) {
    std::vector<std::string> members;
    for (auto& e : console->Entries()) members.push_back(e.option.member);
    // Categories appear as first declared: Time, Skill, Auto, Level. Late is declared last but
    // joins Flag under Time. Within Skill the sort orders 0, 1, 2 give Number, Name, Press.
    EXPECT_EQ(members, (std::vector<std::string>{"Flag", "Late", "Number", "Name", "Press", "Interval", "Level"}));
    EXPECT_EQ(console->Find("Flag")->option.Label(), "停止切り替え");
    // An empty display name makes the label fall back to the member name.
    EXPECT_EQ(console->Find("Number")->option.Label(), "Number");
}

TEST_F(DebugConsoleTest, KeepsNumbersWithinTheirRange) {
    struct Case {
        DebugValue written;
        // Number's range is 0 to 8 inclusive: 9 is stored as 8, -1 as 0, and 8 stays 8. The float
        // 2.6 becomes 3, so it is rounded; cutting off the fraction would give 2.
        int32_t stored;
    } cases[] = {{int32_t{5}, 5}, {int32_t{9}, 8}, {int32_t{-1}, 0}, {2.6f, 3}, {int32_t{8}, 8}};
    for (const auto& c : cases) {
        EXPECT_TRUE(console->Write("Number", c.written));
        EXPECT_EQ(options.number, c.stored);
        // The shown value follows a write at once, with no frame run in between.
        EXPECT_EQ(std::get<int32_t>(*console->Shown("Number")), c.stored);
    }
    // Conversion works the other way too: an integer written to a float option arrives as a float,
    // as the setter's std::get<float> requires.
    EXPECT_TRUE(console->Write("Interval", int32_t{2}));
    EXPECT_FLOAT_EQ(options.interval, 2.0f);
}

TEST_F(DebugConsoleTest, RefusesReadOnlyValuesActionsUnknownMembersAndWrongKinds) {
    EXPECT_FALSE(console->Write("Name", std::string("x")));
    EXPECT_FALSE(console->Write("Level", int32_t{5}));
    EXPECT_FALSE(console->Write("Press", true));
    EXPECT_FALSE(console->Write("Nothing", true));
    // Numbers convert between int and float, but an int is not taken for a bool.
    EXPECT_FALSE(console->Write("Flag", int32_t{1}));
    EXPECT_FALSE(console->Press("Flag"));
    EXPECT_FALSE(console->Shown("Press").has_value());
    EXPECT_EQ(options.level, 1);
    EXPECT_TRUE(console->Press("Press"));
    EXPECT_EQ(options.pressed, 1);
}

TEST_F(DebugConsoleTest, PropertyChangedNoticeShowsTheNewValue) {
    // Opening the panel reads everything.
    options.level = 7;
    console->ShowPanel();
    EXPECT_EQ(std::get<int32_t>(*console->Shown("Level")), 7);
    options.name = "second";
    // The console shows its last read value, so changing the field alone is not seen until a
    // notice or a refresh.
    EXPECT_EQ(std::get<std::string>(*console->Shown("Name")), "first");
    options.PropertyChanged.Invoke("Name");
    EXPECT_EQ(std::get<std::string>(*console->Shown("Name")), "second");
    // While it stays open, values are read again every half second.
    options.level = 8;
    // At 60 frames a second, half a second is 30 frames; the extra one makes sure the refresh has
    // happened.
    Frames(static_cast<int>(DebugConsole::kRefreshSeconds * 60) + 1);
    EXPECT_EQ(std::get<int32_t>(*console->Shown("Level")), 8);
}

TEST_F(DebugConsoleTest, RemovedContainerIsNoLongerListedOrFollowed) {
    console->RemoveOptionContainer(&options);
    EXPECT_TRUE(console->Entries().empty());
    // Raised after the removal, so a handler left connected would run here.
    options.PropertyChanged.Invoke("Name");
    EXPECT_FALSE(console->Write("Flag", true));
}

TEST_F(DebugConsoleTest, F1TogglesThePanel) {
    EXPECT_FALSE(console->IsPanelVisible());
    eng::ScriptedInput::PressKey(eng::KeyCode::F1);
    Frames(1);
    EXPECT_TRUE(console->IsPanelVisible());
    // No new press is fed, so the panel must keep its state over further frames.
    Frames(3);
    EXPECT_TRUE(console->IsPanelVisible());
    eng::ScriptedInput::PressKey(eng::KeyCode::F1);
    Frames(1);
    EXPECT_FALSE(console->IsPanelVisible());
}

TEST_F(DebugConsoleTest, LongPressOnTheTopLeftCornerTogglesOncePerPress) {
    // A y of 1910 is near the top, so y grows upwards here.
    const eng::Vec2 corner{10, 1910};
    // The last two arguments mark press and release. The press is fed once and counts as held
    // until a release is fed.
    eng::Input::FeedPointer(0, corner, true, false);
    Frames(59);
    EXPECT_FALSE(console->IsPanelVisible());
    Frames(1);  // one second held
    EXPECT_TRUE(console->IsPanelVisible());
    Frames(120);  // holding on does not toggle again
    EXPECT_TRUE(console->IsPanelVisible());
    eng::Input::FeedPointer(0, corner, false, true);
    // The release gets a frame of its own, so that the next press starts a new hold.
    Frames(1);
    eng::Input::FeedPointer(0, corner, true, false);
    Seconds(1.0);
    EXPECT_FALSE(console->IsPanelVisible());
    eng::Input::FeedPointer(0, corner, false, true);
    Frames(1);
}

TEST_F(DebugConsoleTest, ShortOrOffCornerPressesDoNothing) {
    eng::Input::FeedPointer(0, {10, 1910}, true, false);
    Frames(30);
    eng::Input::FeedPointer(0, {10, 1910}, false, true);
    // 30 frames held plus these 40 make 70, more than the 60 a long press takes, so time after the
    // release must not count.
    Frames(40);
    eng::Input::FeedPointer(0, {540, 1910}, true, false);
    // Twice the time needed, so only the position can keep the panel closed.
    Seconds(2.0);
    eng::Input::FeedPointer(0, {540, 1910}, false, true);
    Frames(1);
    EXPECT_FALSE(console->IsPanelVisible());
}

TEST_F(DebugConsoleTest, RunsItsSetUpOnceAfterTheFirstSceneLoad) {
    int runs = 0;
    console->AfterFirstSceneLoad([&] { ++runs; });
    Frames(2);
    EXPECT_EQ(runs, 0);
    eng::SceneManager::Register("Empty", [] {});
    eng::SceneManager::LoadSceneImmediate("Empty");
    // The callback is checked after a frame has followed the load.
    Frames(1);
    EXPECT_EQ(runs, 1);
    eng::SceneManager::LoadSceneImmediate("Empty");
    Frames(2);
    EXPECT_EQ(runs, 1);
}

// Uses no fixture, so nothing has created the console beforehand.
TEST(DebugConsoleServiceTest, ExistsOnlyWhileCreated) {
    EXPECT_FALSE(DebugConsole::Exists());
    EXPECT_EQ(DebugConsole::Get(), nullptr);
    DebugConsole::Create();
    DebugConsole* first = DebugConsole::Get();
    DebugConsole::Create();
    // A second Create keeps the existing instance, so pointers already handed out stay good.
    EXPECT_EQ(DebugConsole::Get(), first);
    EXPECT_TRUE(DebugConsole::Exists());
    // With no window attached the console exists but does not draw.
    EXPECT_FALSE(first->Drawing());
    DebugConsole::Destroy();
    EXPECT_FALSE(DebugConsole::Exists());
}

}  // namespace
