/*
 * Plays the game through scripted input and measures each frame. The caller runs BeforeFrame,
 * which queues at most one keystroke and one tap, then an engine step, then AfterFrame, which
 * times and observes it. TypeStep spends a time-based budget on the word PickTarget holds, and
 * TapStep picks cards while a choice event is active; both draw from one seeded generator, so
 * their order affects a replay. Once the game is cleared or over, AfterFrame waits out a
 * countdown, saves the result texts and sets finished_, which stops further input.
 */
#include "bot/BotDriver.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Enemy/EnemyBase.h"
#include "Enemy/EnemyManager.h"
#include "Enemy/EnemyTypes.h"
#include "Event/EvolutionEventControl.h"
#include "Event/GameClearEventControl.h"
#include "Event/GameOverEventControl.h"
#include "Event/LevelupEventControl.h"
#include "Event/ResultEventControl.h"
#include "Player/PlayerManager.h"
#include "Player/Weapon/MagicEffect/MagicEffectBase.h"
#include "Player/Weapon/WeaponBase.h"
#include "core/EnumNames.h"
#include "core/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "typing/InputWordControl.h"
#include "typing/PlayerKeyTypeControl.h"

namespace bot {
namespace {

game::InputWordControl* WordOf(eng::GameObject* go) {
    return go ? go->GetComponentInChildren<game::InputWordControl>(true) : nullptr;
}

bool Typable(eng::GameObject* go) {
    // Liveness is tested first because the later calls go through the object.
    if (!eng::IsAlive(go) || !go->activeInHierarchy()) return false;
    auto* w = WordOf(go);
    // The count test keeps TypeStep's index into Word() in range: with 4 letters typed of a
    // 4-letter word there is no next letter to send.
    return w && w->HasWord() && !w->IsComplete() && w->CurrentInputCount() < static_cast<int32_t>(w->Word().size());
}

// What a person can see: the camera's view, a little inset.
bool OnScreen(eng::Vec3 p) {
    eng::Camera* cam = eng::Camera::main();
    // Without a main camera there is no view to test against, so every position counts as visible.
    if (!cam) return true;
    eng::Rect r = cam->worldRect();
    // For a view that starts at x = 0 and is 10 wide, x from 0.2 to 9.8 passes.
    return p.x >= r.x + 0.2f && p.x <= r.x + r.width - 0.2f && p.y >= r.y + 0.2f && p.y <= r.y + r.height - 0.2f;
}

std::string TextOf(const eng::Ref<eng::Text>& t) { return t ? t->text : std::string(); }

}  // namespace

BotDriver::BotDriver(const BotOptions& options) : opt_(options), rng_(options.seed) {}

std::string BotDriver::Outcome() const {
    if (!game::GameManager::Existing()) return "running";
    auto t = game::GameManager::Instance()->eventType;
    if (t == game::GameManager::EventType::GameClear) return "gameclear";
    if (t == game::GameManager::EventType::GameOver) return "gameover";
    return "running";
}

eng::GameObject* BotDriver::PickTarget() {
    // A target is kept while it can still be typed and seen, even if another comes nearer, so a
    // half-typed word is not dropped for a new one.
    if (eng::GameObject* t = target_.Get(); t && Typable(t) && OnScreen(t->transform()->position())) return t;
    target_.Reset();
    if (!game::PlayerKeyTypeControl::Existing() || !game::PlayerManager::Existing()) return nullptr;
    eng::Vec3 player = game::PlayerManager::Instance()->transform()->position();
    eng::GameObject* best = nullptr;
    float bestDist = std::numeric_limits<float>::max();
    for (auto& ref : game::PlayerKeyTypeControl::Instance()->CheckTargets()) {
        eng::GameObject* go = ref.Get();
        if (!Typable(go)) continue;
        eng::Vec3 p = go->transform()->position();
        if (!OnScreen(p)) continue;
        float d = eng::Vec2::Distance(p.xy(), player.xy());
        // Strictly less, so of two targets at the same distance the earlier one in the list wins.
        if (d < bestDist) {
            bestDist = d;
            best = go;
        }
    }
    target_ = best;
    return best;
}

void BotDriver::TypeStep() {
    auto* keys = game::PlayerKeyTypeControl::Existing() ? game::PlayerKeyTypeControl::Instance() : nullptr;
    if (!keys || !keys->IsKeyboardOpen()) return;
    // Typing speed is in characters per real minute; the reader takes one character a frame.
    charBudget_ = std::min(charBudget_ + opt_.charsPerMinute / 60.0 * eng::Time::unscaledDeltaTime(), 2.0);
    // At 300 characters a minute a 1/60 s frame adds about 0.083, so a key goes out roughly every
    // 12 frames. The cap of 2 keeps a long wait without a target from turning into a burst of
    // typing.
    if (charBudget_ < 1.0) return;
    eng::GameObject* t = PickTarget();
    if (!t) return;
    auto* w = WordOf(t);
    char next = w->Word()[static_cast<size_t>(w->CurrentInputCount())];
    std::uniform_real_distribution<double> u(0, 1);
    // The first test skips the random draw when misses are off, so the generator then serves card
    // choices alone.
    if (opt_.missChance > 0 && u(rng_) < opt_.missChance) {
        std::uniform_int_distribution<int> letter(0, 25);
        // Letters are redrawn until one differs from the right one; otherwise about 1 miss in 26
        // would be a correct keystroke.
        char wrong = next;
        while (wrong == next) wrong = static_cast<char>('a' + letter(rng_));
        next = wrong;
    }
    eng::ScriptedInput::TypeText(std::string(1, next));
    charBudget_ -= 1.0;
    ++keystrokes_;
}

void BotDriver::TapStep() {
    if (tapCooldown_ > 0) {
        --tapCooldown_;
        return;
    }
    if (!game::GameManager::Existing()) return;
    auto* gm = game::GameManager::Instance();
    // Both choice screens offer their cards the same way.
    auto offer = [&](auto* screen, int cards) -> eng::Button* {
        if (!screen) return nullptr;
        std::vector<int> usable;
        for (int i = 0; i < cards; ++i)
            if (screen->CardUsable(i)) usable.push_back(i);
        // An empty list has to leave here, since usable.size() - 1 would wrap to the largest
        // size_t below.
        if (usable.empty()) return nullptr;
        std::uniform_int_distribution<size_t> pick(0, usable.size() - 1);
        return screen->CardButton(usable[pick(rng_)]);
    };
    eng::Button* b = nullptr;
    if (gm->eventType == game::GameManager::EventType::Levelup) b = offer(gm->levelup.Get(), 3);
    if (gm->eventType == game::GameManager::EventType::Evolution) b = offer(gm->evolution.Get(), 2);
    if (!b) return;
    eng::ScriptedInput::Tap(eng::RectTransform::Of(b->gameObject())->ScreenCenter());
    // The next 6 calls only count down, so two taps are at least 7 frames apart.
    tapCooldown_ = 6;
}

void BotDriver::BeforeFrame() {
    if (finished_) return;
    TypeStep();
    TapStep();
}

// Gives an empty object unless a result event is active and its screen exists. The values are the
// strings the screen shows, not numbers.
nlohmann::json BotDriver::ResultTexts() const {
    nlohmann::json r = nlohmann::json::object();
    if (!game::GameManager::Existing()) return r;
    auto* gm = game::GameManager::Instance();
    game::ResultEventControl* screen = nullptr;
    if (gm->eventType == game::GameManager::EventType::GameClear) screen = gm->gameclear.Get();
    if (gm->eventType == game::GameManager::EventType::GameOver) screen = gm->gameover.Get();
    if (!screen) return r;
    r["playTime"] = TextOf(screen->playTimeValue);
    r["words"] = TextOf(screen->WPMValue);
    r["accuracy"] = TextOf(screen->accuracyValue);
    r["bestWeapon"] = TextOf(screen->bestWeaponValue);
    return r;
}

void BotDriver::Observe() {
    if (game::EnemyManager::Instance()) {
        const auto& enemies = game::EnemyManager::Instance()->Enemies();
        size_t live = 0;
        for (auto& e : enemies) {
            game::EnemyBase* enemy = e.Get();
            if (!enemy) continue;
            ++live;
            // insert reports true only for a token not met before, so an enemy counts as one spawn
            // however many frames it lives. The set shares ownership of the tokens, so a dead
            // enemy's token keeps its address and a new enemy's token cannot be mistaken for it.
            if (seenEnemies_.insert(enemy->Token()).second) {
                ++spawnedByKind_[game::EnumName(enemy->Type())];
                ++spawnedByTemplate_[enemy->templateName];
            }
        }
        peakEnemies_ = std::max(peakEnemies_, live);
    }
    // Effects are counted on every 15th frame only, so a peak that rises and falls between two
    // samples is not recorded.
    if (frames_ % 15 == 0)
        peakEffects_ = std::max(peakEffects_, eng::World::Get().FindObjectsOfType<game::MagicEffectBase>().size());
}

void BotDriver::AfterFrame(double frameSeconds) {
    ++frames_;
    totalFrameSeconds_ += frameSeconds;
    // The scene's first frame starts everything the scene built; it is reported on its own.
    if (frames_ == 1)
        firstFrameSeconds_ = frameSeconds;
    else
        worstFrameSeconds_ = std::max(worstFrameSeconds_, frameSeconds);
    // This comes before the finished_ test, so frames run after the end still count in the
    // figures.
    Observe();
    if (finished_) return;
    std::string outcome = Outcome();
    if (outcome == "running") return;
    // An outcome other than "running" implies that the manager exists, because Outcome answers
    // "running" without one.
    auto* gm = game::GameManager::Instance();
    game::ResultEventControl* screen = outcome == "gameclear" ? static_cast<game::ResultEventControl*>(gm->gameclear.Get())
                                                              : static_cast<game::ResultEventControl*>(gm->gameover.Get());
    // A settle_ of -1 means the countdown has not begun. With settleFrames at 30, the test below
    // sees 30 in this same call and 0 thirty frames later, which ends the run. A missing screen
    // starts the countdown at once, so the run can still finish.
    if (settle_ < 0 && (!screen || screen->ReturnUsable())) settle_ = opt_.settleFrames;
    if (settle_ >= 0 && settle_-- == 0) {
        lastResult_ = ResultTexts();
        finished_ = true;
    }
}

nlohmann::json BotDriver::Report(double wallSeconds) const {
    nlohmann::json j;
    j["outcome"] = Outcome();
    j["frames"] = frames_;
    j["sim_seconds"] = eng::Time::unscaledTime();
    j["wall_seconds"] = wallSeconds;
    // A finished run reports the texts saved when the countdown ended; a run cut short reads the
    // screen as it is now.
    j["result"] = finished_ ? lastResult_ : ResultTexts();
    int32_t level = 0, kills = 0;
    nlohmann::json weapons = nlohmann::json::array();
    if (game::PlayerManager::Existing()) {
        auto* pm = game::PlayerManager::Instance();
        level = pm->Level();
        // Every enemy's death counts its word once, perfect or missed, so the player's word count
        // is the number of enemies killed. The weapons' own kill counters run higher (a hit that
        // lands on an enemy already dying counts again, and kill-count cards raise them) and stay
        // under each weapon.
        kills = pm->TotalInputCount();
        for (auto& w : pm->WeaponList()) {
            if (!w) continue;
            weapons.push_back({{"name", w->WeaponName()}, {"total_damage", w->TotalDamage()}, {"kills", w->KillCount()}});
        }
    }
    j["level"] = level;
    j["kills"] = kills;
    j["weapons"] = weapons;
    nlohmann::json kinds = nlohmann::json::object();
    for (auto& [k, n] : spawnedByKind_) kinds[k] = n;
    j["spawned_by_kind"] = kinds;
    j["spawned_by_template"] = spawnedByTemplate_;
    j["peak_enemies"] = peakEnemies_;
    j["peak_effects"] = peakEffects_;
    j["keystrokes"] = keystrokes_;
    // The mean includes the first frame, unlike the worst; with no frames it is 0 rather than a
    // division by zero.
    j["mean_frame_ms"] = frames_ ? totalFrameSeconds_ * 1000.0 / static_cast<double>(frames_) : 0.0;
    j["first_frame_ms"] = firstFrameSeconds_ * 1000.0;
    j["worst_frame_ms"] = worstFrameSeconds_ * 1000.0;
    return j;
}

}  // namespace bot
