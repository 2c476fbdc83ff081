// Game clocks: scaled and unscaled time, time scale, fixed step and frame settings.
#pragma once

#include <cstdint>

namespace eng {

class Time {
public:
    // Seconds of scaled game time since start-up.
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    // Seconds of real time since start-up, unaffected by the time scale.
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static double unscaledTimeAsDouble() { return unscaledTime_; }
    // Scaled seconds the current frame covers (0 while the time scale is 0).
    static float deltaTime() { return inFixed_ ? fixedDeltaTime_ : deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float timeScale() { return timeScale_; }
    // Sets how fast game time runs; 0 stands scaled time, routines and physics still.
    static void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static void SetFixedDeltaTime(float s) { fixedDeltaTime_ = s; }
    // Number of frames begun since start-up.
    static uint64_t frameCount() { return frameCount_; }
    // Requested frames per second (-1: platform default).
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    // Vertical sync setting (0: off).
    static int vSyncCount() { return vSyncCount_; }
    static void SetVSyncCount(int n) { vSyncCount_ = n; }

    // Advances the clocks by one frame of `realDelta` seconds (the frame loop's job).
    static void BeginFrame(double realDelta);
    // Resets every clock and setting to start-up values (tests, fresh runs).
    static void Reset();

private:
    friend class World;
    static inline double time_ = 0, unscaledTime_ = 0;
    static inline float deltaTime_ = 0, unscaledDeltaTime_ = 0;
    static inline float timeScale_ = 1.0f;
    static inline float fixedDeltaTime_ = 0.02f;
    static inline uint64_t frameCount_ = 0;
    static inline int targetFrameRate_ = -1;
    static inline int vSyncCount_ = 1;
    static inline bool inFixed_ = false;
};

}  // namespace eng
