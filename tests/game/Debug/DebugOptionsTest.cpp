// The debug options on the real GameMain scene, used through the console service as the panel
// uses them.
#include "Debug/DebugOptions.h"

#include <gtest/gtest.h>

#include "Debug/AutoWordInputManager.h"
#include "Debug/DebugManager.h"
#include "Player/PlayerManager.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "platform/DebugConsole.h"
#include "scene/GameScenes.h"
#include "support/EngineFixture.h"
#include "typing/PlayerKeyTypeControl.h"

namespace {

using game::DebugOptions;
using platform::DebugValue;

// The console is created before the options that are listed in it, and the scenes are registered
// before one is loaded by name. Tests write, press and read by member name through the console,
// then compare with the live managers, and call the options directly only to get past the
// console's own checks.
class DebugOptionsTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // This limits what is printed, not what is captured: tests below still find warnings in
        // the captured log.
        eng::logging::SetConsoleLevel(eng::LogLevel::Error);
        platform::DebugConsole::Create();
        console = platform::DebugConsole::Get();
        DebugOptions::Install();
        game::RegisterGameScenes();
        eng::SceneManager::LoadSceneImmediate("GameMain");
        Frames(1);
        options = DebugOptions::Current();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use options
        // without a null check.
        ASSERT_NE(options, nullptr);
    }
    void TearDown() override {
        // The options outlive a scene, as the reload test shows. Without this call the next test
        // would start with the values set here.
        DebugOptions::DestroyCurrentForTests();
        platform::DebugConsole::Destroy();
        EngineFixture::TearDown();
    }
    template <class T>
    T Shown(const std::string& member) {
        // A member without a value records a failure and yields a default T, so the test carries
        // on. T must be the type the option really holds, as std::get throws on another.
        auto v = console->Shown(member);
        EXPECT_TRUE(v.has_value()) << member;
        return v ? std::get<T>(*v) : T{};
    }
    static eng::Camera* MainCamera() { return eng::World::Get().Find("Main Camera")->GetComponent<eng::Camera>(); }
    static eng::GameObject* Ground() {
        // Destroyed objects are skipped so that a reloaded scene yields its own ground. Inactive
        // ones are returned, which the tests that expect a hidden ground depend on.
        for (const auto& go : eng::World::Get().objects())
            if (!go->IsDestroyed() && go->name == "Ground") return go.get();
        return nullptr;
    }
    static int Warnings() {
        int n = 0;
        for (const auto& l : eng::logging::Captured()) n += l.level == eng::LogLevel::Warning;
        return n;
    }
    // Plays on until the start screen has handed over to the run.
    void StartRun() { Seconds(4.0); }
    // Raises the level through the console and lets the level-up screen open and pause play.
    void OpenLevelUpScreen() {
        console->Press("PlayerLevelUp");
        // The screen opens during the following frames, not inside the press. A failed ASSERT
        // below ends only this helper, not the test that called it.
        Frames(2);
        ASSERT_EQ(game::GameManager::Instance()->eventType, game::GameManager::EventType::Levelup);
        ASSERT_EQ(eng::Time::timeScale(), 0.0f);
    }

    platform::DebugConsole* console = nullptr;
    DebugOptions* options = nullptr;
};

TEST_F(DebugOptionsTest, ListedByCategoryAndSortOrderWithTheirDisplayNames) {
    const auto& entries = console->Entries();
    // 14 general options come first, followed by 24 enemy toggles.
    ASSERT_EQ(entries.size(), 14u + 24u);
    std::vector<std::string> categories;
    // Only a change of category adds a name, so a category whose entries were not listed together
    // would appear twice and fail the comparison.
    for (const auto& e : entries)
        if (categories.empty() || categories.back() != e.option.category) categories.push_back(e.option.category);
    EXPECT_EQ(categories, (std::vector<std::string>{"Time", "Sound", "Banner", "Camera Bg Color", "Skill", "Level",
                                                    "Auto Input", "Enemy Type:Solider", "Enemy Type:Tank",
                                                    "Enemy Type:Covert", "Enemy Type:Sniper", "Enemy Type:Shutter",
                                                    "Enemy Type:Supporter", "Enemy Type:Group"}));
    std::vector<std::string> labels;
    for (size_t i = 0; i < 14; ++i) labels.push_back(entries[i].option.Label());
    EXPECT_EQ(labels, (std::vector<std::string>{"停止切り替え", "BGM ミュート", "バナー表示", "R", "G", "B", "SetColor",
                                                "WeaponNumber", "WeaponName", "AddWeapon", "PlayerLevel",
                                                "PlayerLevelUp", "自動入力", "入力間隔"}));
    EXPECT_EQ(entries[7].option.Label(), "WeaponNumber");
    EXPECT_EQ(entries[14].option.Label(), "コウモリ");
    EXPECT_EQ(entries.back().option.Label(), "監視者");
    // Options that only report a value are listed but cannot be edited.
    EXPECT_FALSE(console->Find("PlayerLevel")->option.Editable());
    EXPECT_FALSE(console->Find("WeaponName")->option.Editable());
}

TEST_F(DebugOptionsTest, TimeStopReadsFalseDuringALevelUpAndSwitchingItOnResumesTimeUnderTheScreen) {
    StartRun();
    // Remembered because the level at this point is not fixed; the test only relies on it rising
    // by one.
    int32_t level = game::PlayerManager::Instance()->Level();
    OpenLevelUpScreen();
    EXPECT_EQ(game::PlayerManager::Instance()->Level(), level + 1);
    auto* gm = game::GameManager::Instance();
    console->ShowPanel();
    // Despite its name the option is true while time runs: a time scale of 0 reads as false and 1
    // as true. Writing true therefore sets the scale to 1, and writing false sets it to 0.
    EXPECT_FALSE(Shown<bool>("TimeStop"));
    EXPECT_TRUE(console->Write("TimeStop", true));
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_TRUE(Shown<bool>("TimeStop"));
    Frames(2);
    // Only the time scale was changed. The event type still says level-up, so play now runs
    // beneath an open screen.
    EXPECT_EQ(gm->eventType, game::GameManager::EventType::Levelup);  // the screen is still open
    EXPECT_TRUE(console->Write("TimeStop", false));
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
}

TEST_F(DebugOptionsTest, KeyboardFollowsThePanelDuringAPausedLevelUp) {
    StartRun();
    auto* keys = game::PlayerKeyTypeControl::Instance();
    ASSERT_TRUE(keys->IsKeyboardOpen());
    // The running case has to come first, because opening the level-up screen leaves play paused.
    // The second pass also relies on the keyboard that the first one reopened.
    for (bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused level-up" : "running");
        if (paused) {
            OpenLevelUpScreen();
            EXPECT_FALSE(keys->IsKeyboardOpen());  // the level-up screen closed it
        }
        console->ShowPanel();
        // Frames still advance at a time scale of 0, so the manager notices the panel in the
        // paused pass too.
        Frames(1);
        EXPECT_FALSE(keys->IsKeyboardOpen());
        // Hiding the panel opens the keyboard, even while play stands still.
        console->HidePanel();
        Frames(1);
        EXPECT_TRUE(keys->IsKeyboardOpen());
    }
    // Opening and closing the panel must not have resumed play.
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
}

TEST_F(DebugOptionsTest, CameraSetColorMakesTheBackgroundOpaqueRedAndHidesTheGround) {
    ASSERT_NE(Ground(), nullptr);
    // The value is written as int32_t so that it is stored as the integer kind of DebugValue that
    // these options hold.
    EXPECT_TRUE(console->Write("CameraColorR", int32_t{255}));
    EXPECT_TRUE(console->Write("CameraColorG", int32_t{0}));
    EXPECT_TRUE(console->Write("CameraColorB", int32_t{0}));
    EXPECT_TRUE(Ground()->activeSelf());  // storing the components alone changes nothing
    EXPECT_TRUE(console->Press("CameraSetColor"));
    eng::Color c = MainCamera()->backgroundColor;
    // Components of 0 to 255 become 0 to 1, so 255 gives 255 / 255 = 1.
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_FLOAT_EQ(c.g, 0.0f);
    EXPECT_FLOAT_EQ(c.b, 0.0f);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
    EXPECT_FALSE(Ground()->activeSelf());
    // Further frames check that nothing in the scene switches the ground back on.
    Frames(5);
    EXPECT_FALSE(Ground()->activeSelf());
}

TEST_F(DebugOptionsTest, ConsoleClampsNumberOptionsWhileTheSettersStoreAnything) {
    struct Case {
        const char* member;
        int32_t written, stored;
    } cases[] = {{"CameraColorR", 300, 255}, {"CameraColorG", -4, 0}, {"CameraColorB", 128, 128},
                 {"WeaponNumber", 12, 8},     {"WeaponNumber", -3, 0}, {"WeaponNumber", 5, 5}};
    // A value out of range is accepted and clamped, not refused: 300 becomes 255, -4 becomes 0,
    // and a weapon number of 12 becomes 8. Write therefore returns true in these cases as well.
    for (const auto& c : cases) {
        EXPECT_TRUE(console->Write(c.member, c.written)) << c.member;
        EXPECT_EQ(Shown<int32_t>(c.member), c.stored) << c.member << " " << c.written;
    }
    // A read-only option does refuse, and Write reports it by returning false.
    EXPECT_FALSE(console->Write("PlayerLevel", int32_t{50}));
    // Past the console, the stored value is whatever was given; only its low 8 bits reach the camera.
    options->SetCameraColorR(300);
    options->SetCameraColorG(0);
    options->SetCameraColorB(0);
    EXPECT_EQ(options->CameraColorR(), 300);
    options->CameraSetColor();
    // 300 - 256 = 44, so the low 8 bits give a red of 44 / 255, about 0.17, although the option
    // itself still reads 300.
    EXPECT_FLOAT_EQ(MainCamera()->backgroundColor.r, 44 / 255.0f);
    // 9 is one past the console's top value of 8. The name lookup must cope with it, and returns
    // the name that is also shown before any number is set.
    options->SetWeaponNumber(9);
    EXPECT_EQ(options->WeaponName(), "orbitOrb");
}

TEST_F(DebugOptionsTest, WeaponNumberNoticeShowsTheNewWeaponName) {
    console->ShowPanel();
    EXPECT_EQ(Shown<std::string>("WeaponName"), "orbitOrb");
    options->SetWeaponNumber(8);  // behind the console's back, with no frame for a re-read
    // WeaponName is a separate option computed from the number, so the setter has to announce the
    // name as changed too. Otherwise the open panel would go on showing the old one.
    EXPECT_EQ(Shown<std::string>("WeaponName"), "tornadoTrap");
    console->Write("WeaponNumber", int32_t{3});
    EXPECT_EQ(Shown<std::string>("WeaponName"), "pulseWave");
}

TEST_F(DebugOptionsTest, AddWeaponAndPlayerLevelLeaveTheWeaponsAlone) {
    StartRun();
    auto* player = game::PlayerManager::Instance();
    int32_t weapons = player->WeaponCount();
    console->Write("WeaponNumber", int32_t{2});
    // Press returns true because the option exists and was called; it does not say that a weapon
    // was added.
    EXPECT_TRUE(console->Press("AddWeapon"));
    EXPECT_EQ(player->WeaponCount(), weapons);
    console->ShowPanel();
    // The level is taken from the player, so it matches whatever the run has reached.
    EXPECT_EQ(Shown<int32_t>("PlayerLevel"), player->Level());
}

TEST_F(DebugOptionsTest, BGMMuteSilencesTheMusicAndRestoresItsVolume) {
    auto* sound = game::SoundManager::Instance();
    auto* speaker = sound->bgmSpeaker.Get();
    ASSERT_NE(speaker, nullptr);
    EXPECT_TRUE(console->Write("BGMMute", true));
    EXPECT_EQ(speaker->volume, 0.0f);
    EXPECT_TRUE(options->BGMMute());
    EXPECT_TRUE(console->Write("BGMMute", false));
    // The level to return to is the sound manager's bgmVolume, so that value has to survive the
    // muting.
    EXPECT_EQ(speaker->volume, sound->bgmVolume);
}

TEST_F(DebugOptionsTest, BannerOptionSwitchesTheAdBannerObjects) {
    auto* manager = game::DebugManager::Instance();
    // Replaces whatever sets the scene brought with one pending set, so that the test decides
    // which objects the option controls.
    manager->objectSets.clear();
    manager->pendingSets = {{"Banner", {"AdBanner"}}};
    auto* banner = eng::GameObject::Create("AdBanner");
    console->ShowPanel();
    // The object exists before the panel opens, so reading the option is enough to bind the set,
    // and a newly bound set reads on.
    EXPECT_TRUE(Shown<bool>("BannerDisp"));
    EXPECT_TRUE(console->Write("BannerDisp", false));
    EXPECT_FALSE(banner->activeSelf());
    EXPECT_FALSE(Shown<bool>("BannerDisp"));
    EXPECT_TRUE(console->Write("BannerDisp", true));
    EXPECT_TRUE(banner->activeSelf());
}

// The banner's objects appear with the first loaded banner, after the console may have opened.
TEST_F(DebugOptionsTest, BannerSetWaitingForItsObjectsReadsOffWithoutWarningAndKeepsASwitchForThem) {
    auto* manager = game::DebugManager::Instance();
    manager->objectSets.clear();
    manager->pendingSets = {{"Banner", {"AdBanner"}}};
    eng::logging::BeginCapture();
    console->ShowPanel();
    EXPECT_FALSE(Shown<bool>("BannerDisp"));
    // There is no object to switch yet. The console accepts the write, and the choice has to be
    // kept for the objects that come later.
    EXPECT_TRUE(console->Write("BannerDisp", false));
    EXPECT_FALSE(eng::logging::CapturedContains("outside the list", eng::LogLevel::Warning));
    auto* banner = eng::GameObject::Create("AdBanner");
    // Re-reading the options binds the set now that its object exists. A new set would normally
    // read on, but the earlier false takes precedence.
    console->RefreshAll();
    EXPECT_FALSE(banner->activeSelf());  // the switch made while waiting holds
    EXPECT_FALSE(Shown<bool>("BannerDisp"));
    EXPECT_TRUE(console->Write("BannerDisp", true));
    EXPECT_TRUE(banner->activeSelf());
    manager->pendingSets.clear();
}

TEST_F(DebugOptionsTest, MissingBannerSetReadsOffAndIgnoresWritesWithOneWarning) {
    auto* manager = game::DebugManager::Instance();
    // With nothing pending either, no object can turn up later. That separates this case, which
    // warns, from the waiting one, which stays silent.
    manager->objectSets.clear();
    manager->pendingSets.clear();
    eng::logging::BeginCapture();
    console->ShowPanel();
    EXPECT_FALSE(Shown<bool>("BannerDisp"));
    // The console takes the value and returns true, while the manager ignores it for want of a
    // set.
    EXPECT_TRUE(console->Write("BannerDisp", true));
    EXPECT_FALSE(Shown<bool>("BannerDisp"));
    console->RefreshAll();
    EXPECT_TRUE(manager->objectSets.empty());
    EXPECT_TRUE(eng::logging::CapturedContains("DebugManager.objectSets", eng::LogLevel::Warning));
    int bannerWarnings = 0;
    // Counts only the warnings about the sets, because refreshing reads the other options too.
    // Several reads and a write of the banner option share a single warning.
    for (const auto& l : eng::logging::Captured())
        bannerWarnings += l.level == eng::LogLevel::Warning && l.text.find("objectSets") != std::string::npos;
    EXPECT_EQ(bannerWarnings, 1);
}

TEST_F(DebugOptionsTest, EnemyTogglesRecordFlagsWithinTheirKindsTemplates) {
    Frames(1);
    // Members are looked up by exact text. This one is spelled Solider while the soldiers below
    // are spelled Soldier, so changing either spelling on one side alone breaks the lookup.
    EXPECT_TRUE(console->Write("EnemySoliderBat", true));
    EXPECT_TRUE(options->EnemyToggle("EnemySoliderBat"));
    EXPECT_TRUE(console->Write("EnemyGroupHeadBeholder", true));
    EXPECT_TRUE(options->EnemyToggle("EnemyGroupHeadBeholder"));
    // The scene holds the whole roster: the last soldier's toggle binds too.
    EXPECT_TRUE(console->Write("EnemySoldierDuck", true));
    EXPECT_TRUE(options->EnemyToggle("EnemySoldierDuck"));
    // A soldier that was not written stays off, so each write reached its own flag and not its
    // neighbour's.
    EXPECT_FALSE(options->EnemyToggle("EnemySoldierFrog"));
    // Every toggle of the roster reads within its kind's list.
    for (const char* m : {"EnemySoldierScorpion", "EnemySoldierWolf", "EnemySoldierRat", "EnemySoldierPig",
                          "EnemyTankRedCrab", "EnemyTankBlueCrab", "EnemyTankTortoise", "EnemyTankBear",
                          "EnemyTankEarthGolem", "EnemyCovertBrownStomp", "EnemyCovertDarkStomp",
                          "EnemyCovertBlueSpirit", "EnemyCovertBrownSprit", "EnemySniperPurpleSpider",
                          "EnemySniperRedSpider", "EnemySniperBlackSpider", "EnemyShutterBloodJelly",
                          "EnemyShutterGreenJelly", "EnemyShutterCube", "EnemySupporterIceGolem"})
        EXPECT_FALSE(options->EnemyToggle(m)) << m;
    // The log has to be checked as well: a toggle with an index past its list also reads false and
    // would pass the loop above.
    EXPECT_FALSE(eng::logging::CapturedContains("outside the list", eng::LogLevel::Warning));
}

TEST_F(DebugOptionsTest, AutoInputOptionsReachTheTyper) {
    EXPECT_TRUE(console->Write("AutoInputInterval", 0.5f));
    EXPECT_FLOAT_EQ(game::AutoWordInputManager::Instance()->InputInterval, 0.5f);
    EXPECT_TRUE(console->Write("AutoInputEnable", true));
    EXPECT_TRUE(game::AutoWordInputManager::Instance()->Enabled());
    // The write starts the routine at once, before any frame; the frame below is what ends it.
    EXPECT_TRUE(game::AutoWordInputManager::Instance()->InputRoutineRunning());
    Frames(1);
    EXPECT_FALSE(game::AutoWordInputManager::Instance()->InputRoutineRunning());
}

TEST_F(DebugOptionsTest, OptionsKeepTheirValuesAcrossASceneReloadWithoutApplyingThem) {
    console->Write("BGMMute", true);
    console->Write("CameraColorR", int32_t{255});
    console->Write("WeaponNumber", int32_t{4});
    console->Press("CameraSetColor");
    // Unlike LoadSceneImmediate in SetUp, this load takes effect in the frames that follow.
    // Together with that first load it makes a count of 2.
    eng::SceneManager::LoadScene("GameMain");
    Frames(2);
    ASSERT_EQ(eng::SceneManager::LoadCount(), 2);
    // The same object survives the reload, which is why its values do too.
    EXPECT_EQ(DebugOptions::Current(), options);
    EXPECT_TRUE(options->BGMMute());
    EXPECT_EQ(options->CameraColorR(), 255);
    EXPECT_EQ(options->WeaponNumber(), 4);
    // 14 + 24 = 38; listing the options again on the second load would give 76.
    EXPECT_EQ(console->Entries().size(), 38u);  // listed once
    auto* sound = game::SoundManager::Instance();
    // BGMMute still reads true, yet the new speaker plays at its normal volume: a kept value has
    // no effect until it is written again.
    EXPECT_EQ(sound->bgmSpeaker->volume, sound->bgmVolume);
    // The press had set red to 1, so a value below 0.5 shows that the new scene's camera has its
    // own background.
    EXPECT_LT(MainCamera()->backgroundColor.r, 0.5f);
    ASSERT_NE(Ground(), nullptr);
    EXPECT_TRUE(Ground()->activeSelf());
}

}  // namespace
