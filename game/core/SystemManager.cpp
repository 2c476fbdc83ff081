/*
 * Applies the frame settings, runs the start-up update check and serves the time-scale and clock
 * helpers. OnAwake clears the initialised flag, Start launches the CheckUpdate routine, and the
 * flag rises at the end of that routine whether or not an update was found. The static calls that
 * need the manager's own state fetch it through instance() and fall back to a default, or do
 * nothing, when that is null.
 */
#include "core/SystemManager.h"

#include <limits>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "platform/InAppUpdate.h"

namespace game {

const SystemManager::DateTime SystemManager::m_unixEpoch{std::chrono::sys_days{std::chrono::year{1970} / 1 / 1}};

void SystemManager::OnAwake() {
    eng::Time::SetVSyncCount(0);
    eng::Time::SetTargetFrameRate(60);
    m_baseTimeScale = 1.0f;
    eng::Input::SetMultiTouchEnabled(false);
    m_isInit = false;
}

void SystemManager::Start() { StartCoroutine(CheckUpdate()); }

eng::Routine SystemManager::CheckUpdate() {
    platform::AppUpdateManager updates;
    auto request = updates.GetAppUpdateInfo();
    // The wait condition holds a bare pointer, so request must stay in place in the routine's
    // frame until the wait is over.
    const platform::AppUpdateOperation* pending = request.get();
    co_await eng::WaitUntil([pending] { return pending->IsDone(); });
    // GetResult is read only behind IsSuccessful; a failed check skips the update flow and goes
    // straight on to raise the flag.
    if (request->IsSuccessful() && request->GetResult().updateAvailability == platform::UpdateAvailability::UpdateAvailable) {
        auto flow = updates.StartUpdate(request->GetResult(), platform::AppUpdateOptions::ImmediateAppUpdateOptions(false));
        const platform::AppUpdateOperation* running = flow.get();
        co_await eng::WaitUntil([running] { return running->IsDone(); });
    }
    // However the check ended, the other managers may go on.
    m_isInit = true;
}

const SDKSetting& SystemManager::sdkSetting() {
    static const SDKSetting empty;
    SystemManager* m = instance();
    return m ? m->m_sdkSetting : empty;
}

bool SystemManager::isInit() {
    SystemManager* m = instance();
    return m && m->m_isInit;
}

void SystemManager::GamePouse() { eng::Time::SetTimeScale(0); }

void SystemManager::GameResume() {
    SystemManager* m = instance();
    eng::Time::SetTimeScale(m ? m->m_baseTimeScale : 1.0f);
}

void SystemManager::SetBaseTime(float _time, bool _isChange) {
    SystemManager* m = instance();
    if (!m) return;
    // Stored even when _isChange is false: SetBaseTime(2, false) during a pause leaves play
    // stopped, and the next GameResume runs it at 2.
    m->m_baseTimeScale = _time;
    if (_isChange) eng::Time::SetTimeScale(_time);
}

eng::Vec3 SystemManager::GetPointerWorldPos() {
    eng::Camera* cam = eng::Camera::main();
    if (eng::Input::touchCount() == 0 || !cam) return {};
    eng::Vec2 p = eng::Input::GetTouch(0).position;
    return cam->ScreenToWorldPoint({p.x, p.y, 0});
}

int64_t SystemManager::GetUnixTime(DateTime dateTime) {
    // The cast drops fractions toward zero: 1.9 seconds give 1, and half a second before 1970
    // gives 0, not -1.
    return std::chrono::duration_cast<std::chrono::seconds>(dateTime - m_unixEpoch).count();
}

SystemManager::DateTime SystemManager::GetDateTime(int64_t unixTime) {
    // Microsecond ticks cover about 292,000 years either side; beyond that the time is clamped.
    constexpr int64_t kLimit = std::numeric_limits<int64_t>::max() / 1000000 - 1;
    int64_t s = std::clamp(unixTime, -kLimit, kLimit);
    return m_unixEpoch + std::chrono::seconds(s);
}

SystemManager::DateTime SystemManager::Now() {
    return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

void SystemManager::CrashTest() { throw std::runtime_error("Crash Test"); }

}  // namespace game
