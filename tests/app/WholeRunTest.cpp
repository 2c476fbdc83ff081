// Whole runs of the real GameMain scene, played headless by the run driver.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "bot/BotDriver.h"
#include "Enemy/EnemyBase.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "typing/InputWordControl.h"
#include "typing/PlayerKeyTypeControl.h"
#include "typing/WordoutEffect.h"
#include "typing/WordoutEffectUI.h"
#include "Enemy/EnemyManager.h"
#include "Event/LevelupEventControl.h"
#include "Player/PlayerManager.h"
#include "Player/Weapon/WeaponBase.h"
#include "core/EnumNames.h"
#include "core/GameManager.h"
#include "engine/core/SceneManager.h"
#include "scene/GameScenes.h"
#include "game/data/DataTestSupport.h"
#include "support/EngineFixture.h"

namespace {

// Plays until the driver is done or the frame cap is reached; returns the report.
nlohmann::json Play(bot::BotDriver& driver, uint64_t maxFrames) {
    // The cap bounds a run that never ends by itself. Callers check the outcome afterwards, which
    // tells a finished run from one that was cut off. Frame times are passed as 0 because these
    // callers don't look at the timings.
    while (!driver.Finished() && driver.frames() < maxFrames) {
        driver.BeforeFrame();
        eng::Engine::Step();
        driver.AfterFrame(0);
    }
    return driver.Report(0);
}

// A fresh engine and the GameMain scene on the game's random seed, for a run of `minutes`.
void StartSeededRun(uint64_t seed, int32_t minutes) {
    // The seed is set before the scene loads, so random draws made while loading repeat as well.
    // The run's length is set after the load, on the manager the loaded scene uses.
    eng::Engine::ResetAll();
    eng::Engine::SetBackend(std::make_unique<eng::HeadlessBackend>(1.0 / 60.0));
    eng::Random::InitState(seed);
    game::RegisterGameScenes();
    eng::SceneManager::LoadSceneImmediate("GameMain");
    game::GameManager::Instance()->gameTime = minutes;
}

// Loads GameMain afresh for each test without choosing a seed; tests that depend on particular
// events start again through StartSeededRun.
class WholeRunTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::logging::SetConsoleLevel(eng::LogLevel::Error);
        game::RegisterGameScenes();
        eng::SceneManager::LoadSceneImmediate("GameMain");
    }
};

TEST_F(WholeRunTest, WithoutTypingThePlayerFallsIntoGameOver) {
    bot::BotOptions o;
    o.charsPerMinute = 0.001;  // never gathers a whole keystroke
    bot::BotDriver driver(o);
    // 60 frames x 60 s x 8 is 28,800 frames, or eight game minutes. At 0.001 characters a minute
    // that adds up to 0.008 of a keystroke, so the bot types nothing.
    auto r = Play(driver, 60ull * 60 * 8);
    ASSERT_EQ(r["outcome"], "gameover") << r.dump();
    EXPECT_TRUE(driver.Finished());
    EXPECT_EQ(r["kills"], 0);
    EXPECT_TRUE(game::PlayerManager::Instance()->IsDead());
    EXPECT_EQ(r["result"]["playTime"].get<std::string>().size(), 5u) << r.dump();  // "mm:ss"
    EXPECT_GT(r["spawned_by_kind"].size(), 0u);
    // Every enemy counted by kind is counted by its template too.
    int byKind = 0, byTemplate = 0;
    for (const auto& [k, n] : r["spawned_by_kind"].items()) byKind += n.get<int>();
    for (const auto& [t, n] : r["spawned_by_template"].items()) {
        EXPECT_FALSE(t.empty());
        byTemplate += n.get<int>();
    }
    EXPECT_EQ(byTemplate, byKind);
}

TEST_F(WholeRunTest, ATypistKillsEnemiesGainsLevelsAndSurvivesAShortRun) {
    game::GameManager::Instance()->gameTime = 1;
    bot::BotOptions o;
    o.charsPerMinute = 420;
    o.missChance = 0.02;
    bot::BotDriver driver(o);
    // Three minutes of frames for a one-minute run, so time spent beyond the game's own clock
    // doesn't cut it short.
    auto r = Play(driver, 60ull * 60 * 3);
    ASSERT_EQ(r["outcome"], "gameclear") << r.dump();
    EXPECT_GT(r["kills"].get<int>(), 5) << r.dump();
    EXPECT_GT(r["level"].get<int>(), 1) << r.dump();
    EXPECT_GT(r["keystrokes"].get<int>(), 20);
    for (const char* key : {"playTime", "words", "accuracy", "bestWeapon"})
        EXPECT_FALSE(r["result"][key].get<std::string>().empty()) << key << " " << r.dump();
    for (const char* key : {"frames", "sim_seconds", "wall_seconds", "weapons", "peak_enemies", "peak_effects",
                            "mean_frame_ms", "worst_frame_ms"})
        EXPECT_TRUE(r.contains(key)) << key;
}

TEST_F(WholeRunTest, TheFirstFrameIsReportedApartFromTheWorstOfTheRest) {
    bot::BotDriver driver(bot::BotOptions{});
    // Frame times go in as seconds and come out as milliseconds. The first, 30 ms, is reported by
    // itself; the worst of the remaining 1, 4 and 2 is 4. If the first were counted in, the worst
    // would read 30.
    for (double seconds : {0.030, 0.001, 0.004, 0.002}) {
        driver.BeforeFrame();
        eng::Engine::Step();
        driver.AfterFrame(seconds);
    }
    auto r = driver.Report(0);
    EXPECT_DOUBLE_EQ(r["first_frame_ms"].get<double>(), 30.0);
    EXPECT_DOUBLE_EQ(r["worst_frame_ms"].get<double>(), 4.0);
}

TEST_F(WholeRunTest, EveryWeaponKindIsOfferedAndEveryWeaponOwnedForAWhileDealsDamage) {
    // Short seeded runs of a quick typist who takes a random card at every level-up. Each weapon
    // gets 40 seconds from the moment it is owned: the comet's first marker, its word and its
    // shower, or the fairy's first enemy in range, all come well within that.
    constexpr float kSettleSeconds = 40.0f;
    // Gathered over all four seeds and checked after the loop, so no single run has to offer every
    // kind.
    std::set<game::WeaponType> offered;
    for (uint64_t seed : {1, 2, 9, 15}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        StartSeededRun(seed, 2);
        bot::BotOptions o;
        o.charsPerMinute = 420;
        o.seed = seed;
        bot::BotDriver driver(o);
        std::map<game::WeaponType, float> ownedSince;
        while (!driver.Finished() && driver.frames() < 60ull * 60 * 4) {
            driver.BeforeFrame();
            eng::Engine::Step();
            driver.AfterFrame(0);
            // The open screen is read on every frame it stays up; the set ignores the repeats.
            // Cards without a weapon kind are passed over.
            if (game::LevelupEventControl* screen = game::GameManager::Instance()->levelup.Get(); screen && screen->IsOpen())
                for (const auto& card : screen->items)
                    if (auto kind = card ? card->WeaponKind() : std::nullopt) offered.insert(*kind);
            // emplace keeps the first time stored for a type, so a weapon first seen at 30 s still
            // reads 30 on every later frame.
            for (const auto& w : game::PlayerManager::Instance()->WeaponList())
                if (const game::WeaponBase* weapon = w.Get()) ownedSince.emplace(weapon->Type(), eng::Time::time());
        }
        ASSERT_EQ(driver.Outcome(), "gameclear");
        const float end = eng::Time::time();
        for (const auto& w : game::PlayerManager::Instance()->WeaponList()) {
            const game::WeaponBase* weapon = w.Get();
            ASSERT_TRUE(weapon);
            // With the run ending at 120 s, a weapon owned since 95 s has had only 25 s and is
            // passed over, while one owned since 60 s must have dealt damage.
            if (end - ownedSince[weapon->Type()] < kSettleSeconds) continue;
            EXPECT_GT(weapon->TotalDamage(), 0.0f)
                << weapon->WeaponName() << " owned for " << end - ownedSince[weapon->Type()] << " s dealt nothing";
        }
    }
    // The cast relies on the enum's values running from 0 without gaps.
    for (int k = 0; k < game::EnumCount<game::WeaponType>(); ++k)
        EXPECT_TRUE(offered.count(static_cast<game::WeaponType>(k)))
            << game::EnumName(static_cast<game::WeaponType>(k)) << " was never offered";
}

TEST_F(WholeRunTest, KillsCountTheEnemiesThatDiedAndEachWeaponKeepsItsOwnCounter) {
    StartSeededRun(3, 2);
    bot::BotOptions o;
    o.charsPerMinute = 420;
    o.seed = 3;
    bot::BotDriver driver(o);
    // An enemy that leaves with its health below zero died; one that attacked the player did not.
    std::map<game::EnemyBase*, std::pair<eng::Ref<game::EnemyBase>, float>> seen;
    int deaths = 0;
    while (!driver.Finished() && driver.frames() < 60ull * 60 * 3) {
        driver.BeforeFrame();
        eng::Engine::Step();
        driver.AfterFrame(0);
        // Enemies that are gone are settled before the current ones are recorded. The other way
        // round, a new enemy at a reused address would overwrite the entry of a dead one before it
        // was counted.
        for (auto it = seen.begin(); it != seen.end();) {
            if (it->second.first) {
                ++it;
                continue;
            }
            // A last health of -3 counts as a death; an enemy that left with 12 does not.
            if (it->second.second < 0) ++deaths;
            it = seen.erase(it);
        }
        for (const auto& e : game::EnemyManager::Instance()->Enemies())
            if (game::EnemyBase* enemy = e.Get()) seen[enemy] = {e, enemy->health};
    }
    // Picks up enemies whose health fell below zero but that had not yet left when the run
    // stopped.
    for (auto& [enemy, last] : seen)
        if (last.second < 0) ++deaths;
    auto r = driver.Report(0);
    // Keeps the comparison below from passing on 0 kills against 0 deaths.
    ASSERT_GT(deaths, 10) << r.dump();
    EXPECT_EQ(r["kills"].get<int>(), deaths) << r.dump();
    // Each weapon's own counter stays under it, whatever raised it.
    const auto& owned = game::PlayerManager::Instance()->WeaponList();
    // Must hold before the loop, which uses one index for both lists and so relies on the report
    // naming the weapons in the player's order.
    ASSERT_EQ(r["weapons"].size(), owned.size());
    for (size_t i = 0; i < owned.size(); ++i) EXPECT_EQ(r["weapons"][i]["kills"].get<int>(), owned[i]->KillCount());
}

// Where a typing target's word shows on the screen (pixels); empty while it does not show.
std::optional<eng::Rect> WordOnScreen(eng::GameObject* target, const eng::Camera& cam) {
    auto* word = target ? target->GetComponent<game::InputWordControl>() : nullptr;
    // A finished word only fades out; it is not there to be typed any more.
    if (!word || !word->HasWord() || word->IsComplete()) return std::nullopt;
    // The word is drawn either by a UI text, whose rectangle is already in screen pixels, or by a
    // text in the world, whose size has to be worked out and projected. Both count as hidden when
    // inactive, disabled or fully transparent.
    if (word->useWordMask) {
        game::WordoutEffectUI* display = word->wordTextGUI.Get();
        auto* text = display ? display->gameObject()->GetComponent<eng::Text>() : nullptr;
        if (!text || !text->gameObject()->activeInHierarchy() || !text->enabled() || text->color.a <= 0) return std::nullopt;
        return eng::RectTransform::Of(text->gameObject())->ScreenRect();
    }
    game::WordoutEffect* display = word->wordText.Get();
    auto* text = display ? display->gameObject()->GetComponent<eng::WorldText>() : nullptr;
    if (!text || !text->gameObject()->activeInHierarchy() || !text->enabled() || text->color.a <= 0) return std::nullopt;
    // Centred on its object, as the markers' words are laid out.
    const eng::Vec3 c = text->transform()->position(), scale = text->transform()->lossyScale();
    // Half the drawn width: a preferred width of 4 at scale 0.5 gives 1, so the word spans c.x - 1
    // to c.x + 1. fabs keeps the size positive for a mirrored object.
    const float hw = text->preferredWidth() * std::fabs(scale.x) * 0.5f;
    const float hh = text->preferredHeight() * std::fabs(scale.y) * 0.5f;
    // Two opposite corners are projected on the z = 0 plane, and their difference gives the size
    // in pixels.
    eng::Vec3 lo = cam.WorldToScreenPoint({c.x - hw, c.y - hh, 0}), hi = cam.WorldToScreenPoint({c.x + hw, c.y + hh, 0});
    return eng::Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Strict comparisons, so rectangles that only touch don't overlap: with one spanning x 0 to 10 and
// the other starting at 10, 10 < 10 fails.
bool Overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_F(WholeRunTest, NoWordOnTheScreenLiesUnderThePlayersDisplay) {
    // Typists of both speeds, so that enemies die under the display and also walk far in; the
    // comet's markers come with seed 1.
    int checked = 0;
    for (auto [seed, cpm] : {std::pair<uint64_t, double>{1, 420}, {2, 150}, {3, 420}, {6, 420}}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        StartSeededRun(seed, 2);
        bot::BotOptions o;
        o.charsPerMinute = cpm;
        o.seed = seed;
        bot::BotDriver driver(o);
        // Looked up again for each seed, because StartSeededRun resets the engine and loads a new
        // scene.
        eng::GameObject* band = eng::World::Get().Find("TopBand");
        ASSERT_NE(band, nullptr);
        int faults = 0;
        while (!driver.Finished() && driver.frames() < 60ull * 60 * 3) {
            driver.BeforeFrame();
            eng::Engine::Step();
            driver.AfterFrame(0);
            eng::Camera* cam = eng::Camera::main();
            // Existing is asked before Instance is used below, so frames without a typing control
            // are skipped.
            if (!band->activeInHierarchy() || !cam || !game::PlayerKeyTypeControl::Existing()) continue;
            const eng::Rect hud = eng::RectTransform::Of(band)->ScreenRect();
            const eng::Rect screen{0, 0, static_cast<float>(eng::Input::screenWidth()),
                                   static_cast<float>(eng::Input::screenHeight())};
            for (const auto& ref : game::PlayerKeyTypeControl::Instance()->CheckTargets()) {
                auto shown = WordOnScreen(ref.Get(), *cam);
                // Words wholly outside the screen can't be hidden by the display and don't add to
                // `checked`.
                if (!shown || !Overlap(*shown, screen)) continue;
                ++checked;
                // `faults` rises only for a word that overlaps. The first five are described one
                // by one, and later ones only add to the total checked after the run, so a lasting
                // overlap doesn't flood the output.
                if (Overlap(*shown, hud) && faults++ < 5)
                    ADD_FAILURE() << ref->name << " word at y " << shown->y << ".." << shown->y + shown->height
                                  << " under the display from y " << hud.y << " at " << eng::Time::time() << " s";
            }
        }
        EXPECT_EQ(faults, 0);
    }
    // Without this the test would also pass if no word had ever been found on the screen.
    EXPECT_GT(checked, 1000);
}

// A copy of the game's assets in a temporary folder, broken in one way before the scene loads.
class BrokenAssetsRunTest : public test::ScratchDataFixture {
protected:
    // Only copies the assets. The scene loads later, in PlayAShortRun, so each test can break its
    // file in between.
    void SetUp() override {
        ScratchDataFixture::SetUp();
        eng::logging::SetConsoleLevel(eng::LogLevel::Error);
        std::filesystem::copy(oldRoot, dir,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
    // A one-minute run by a quick typist: it must reach its end whatever the level-ups offer.
    nlohmann::json PlayAShortRun() {
        game::RegisterGameScenes();
        eng::SceneManager::LoadSceneImmediate("GameMain");
        game::GameManager::Instance()->gameTime = 1;
        bot::BotOptions o;
        o.charsPerMinute = 420;
        bot::BotDriver driver(o);
        return Play(driver, 60ull * 60 * 3);
    }
};

TEST_F(BrokenAssetsRunTest, WithoutALootTableLevelUpsPassAndTheRunEnds) {
    std::filesystem::remove(dir / "data" / "loot_tables" / "main.json");
    auto r = PlayAShortRun();
    EXPECT_EQ(r["outcome"], "gameclear") << r.dump();
    EXPECT_GT(r["level"].get<int>(), 1) << r.dump();
    // The single weapon left is the one the player starts with.
    EXPECT_EQ(r["weapons"].size(), 1u) << "no card, so no new weapon: " << r.dump();
    EXPECT_TRUE(eng::logging::CapturedContains("no card to offer", eng::LogLevel::Warning));
}

TEST_F(BrokenAssetsRunTest, ACardFileHoldingJustABraceCostsOnlyThatCard) {
    // Opening the stream empties the copied card file first. The temporary stream closes at the
    // end of this statement, so the lone brace is on disk before the run reads it.
    std::ofstream(dir / "data" / "levelup_items" / "comet_new.json") << "{";
    auto r = PlayAShortRun();
    EXPECT_EQ(r["outcome"], "gameclear") << r.dump();
    EXPECT_GT(r["weapons"].size(), 1u) << "the other new-weapon cards are still offered: " << r.dump();
    // Two errors are expected: one names the card file itself, the other the loot table entry that
    // refers to it. Index 5 is the sixth entry of newWeaponList, so reordering that list in the
    // assets means changing the number here.
    EXPECT_TRUE(eng::logging::CapturedContains("data/levelup_items/comet_new.json", eng::LogLevel::Error));
    EXPECT_TRUE(eng::logging::CapturedContains("data/loot_tables/main.json: field \"newWeaponList[5]\"",
                                               eng::LogLevel::Error));
}

}  // namespace
