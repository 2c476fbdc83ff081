// The floating damage number an enemy shows for every hit: a whole number, larger for critical
// hits, that rises one unit while it fades and is put away when the rise ends.
//
// Pop-ups are pooled per template: a finished one is deactivated and handed out again by Take,
// so a hit creates no objects. The rise and the fade are played by the pop-up itself, with the
// same curves and timing as a transform tween and an alpha tween (first step in the frame after
// Execute, on the scaled clock), so a hit creates no tweens either.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class WorldText;
}

namespace game {

class DamegePopupEffect : public eng::Component {
public:
    // Seconds of the rise; the fade lasts 1.5 times as long.
    static constexpr float effectTime = 1.5f;
    // Font size of critical hits (the template's size stays for the others).
    static constexpr float kCriticalFontSize = 12.0f;
    // How high above the enemy the number appears, and how far it rises.
    static constexpr float kStartHeight = 2.0f;
    static constexpr float kRise = 1.0f;

    // A pop-up of template `templateName` ready for Execute: a resting one of the scene's pool,
    // or a new instance. Null when the template makes no pop-up.
    static DamegePopupEffect* Take(const std::string& templateName);

    // Shows `damege` near `startPosition` and starts the rise and the fade.
    void Execute(float damege, eng::Vec3 startPosition, bool isCritical);

    void Update() override;

    // The text the number is written in (found on the pop-up's own object at the first Execute).
    eng::WorldText* Text() const { return text.Get(); }
    // Whether the number is rising (false once it has been put away).
    bool Playing() const { return playing; }

private:
    friend class DamegePopupPool;
    // Ends the rise: back into the pool, or destroyed when there is no pool to keep it.
    void PutAway();

    eng::Ref<eng::WorldText> text;
    std::string poolKey;       // the template it was made from (empty: not pooled)
    bool looksKept = false;    // the template's size and colour below are read
    float templateFontSize = 0;
    eng::Color templateColor;

    bool playing = false;
    bool started = false;      // the start values below are read
    uint64_t executedFrame = 0;
    double elapsed = 0;
    eng::Vec3 riseFrom, riseTo;
    float fadeFrom = 1.0f;
};

// The scene's resting pop-ups, by template. Lives on its own object in the scene, so a scene
// load takes the pool and every pop-up with it.
class DamegePopupPool : public eng::Component {
public:
    // The scene's pool (made on first use).
    static DamegePopupPool* Instance();
    // Number of resting pop-ups of `templateName`.
    size_t RestingCount(const std::string& templateName) const;

private:
    friend class DamegePopupEffect;
    std::unordered_map<std::string, std::vector<eng::Ref<DamegePopupEffect>>> resting;
};

}  // namespace game
