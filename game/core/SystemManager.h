// The first of the game's components to run in a scene: fixes the frame settings, asks the in-app
// update service whether a newer version is out (and runs the immediate update flow when one is),
// then raises its initialised flag, on which the advertising and analytics managers wait. It holds
// the SDK settings for them, the pause and resume around interstitial advertisements, and a few
// time helpers.
#pragma once

#include <chrono>
#include <cstdint>

#include "Ad/SDKSetting.h"
#include "core/SingletonComponent.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace game {

class SystemManager : public SingletonComponent<SystemManager> {
public:
    // A point in time, of no particular time zone (its kind is never converted).
    using DateTime = std::chrono::sys_time<std::chrono::microseconds>;

    // Scene value ("SDKの設定"): the SDK settings asset.
    SDKSetting m_sdkSetting;

    // The registered manager's SDK settings; an empty asset when there is no manager.
    static const SDKSetting& sdkSetting();
    // Whether the start-up check has ended; false when there is no manager.
    static bool isInit();
    // Stops play (time scale 0), around an interstitial advertisement.
    static void GamePouse();
    // Back to the base time scale (1.0 when there is no manager).
    static void GameResume();
    // Sets the base time scale, and the time scale itself when `_isChange`.
    static void SetBaseTime(float _time, bool _isChange = true);
    // The world position under the first touch (the origin when nothing touches the screen).
    static eng::Vec3 GetPointerWorldPos();
    // Whole seconds from 1970-01-01 00:00:00 to `dateTime`, truncated toward zero.
    static int64_t GetUnixTime(DateTime dateTime);
    // 1970-01-01 00:00:00 plus `unixTime` seconds (clamped to the representable range).
    static DateTime GetDateTime(int64_t unixTime);
    // The clock's current time as a DateTime.
    static DateTime Now();
    // Throws "Crash Test" (checks that crash reporting catches an escaping error).
    [[noreturn]] static void CrashTest();

    // Runs before every other component of the game.
    int ExecutionOrder() const override { return -60; }
    // Starts the update check.
    void Start() override;

protected:
    // Frame settings: no vertical sync, 60 frames per second, base time scale 1, single touch.
    void OnAwake() override;

private:
    eng::Routine CheckUpdate();

    static const DateTime m_unixEpoch;
    float m_baseTimeScale = 1.0f;
    bool m_isInit = false;
};

}  // namespace game
