/*
 * Sends analytics events once start-up has succeeded, and counts first-day play minutes for one
 * report at each listed mark. Start launches two independent routines: one connects attribution,
 * the other checks the analytics SDK, loads the save record and hands the results to
 * SetUsageState, which sets the ready flag that the LogEvent overloads depend on. Update then
 * works from that same state, moving the minute count and its starting time forward at each
 * report. Pausing, quitting and destruction write the record back.
 */
#include "Ad/AnalyticsManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/SystemManager.h"
#include "engine/core/Time.h"
#include "platform/Attribution.h"
#include "platform/SaveData.h"

namespace game {
namespace {
// The cumulative first-day minutes that are reported, each once.
constexpr int32_t kReportMinutes[] = {1, 3, 5, 7, 10, 30};
constexpr int64_t kFirstDaySeconds = 24 * 60 * 60;

// Whether `now` falls in the 24 hours from `firstOpen`; a first opening later than now (a clock
// set back) is not. The age is taken unsigned, so no pair of times can overflow it.
bool WithinFirstDay(int64_t firstOpen, int64_t now) {
    if (now < firstOpen) return false;
    // With `firstOpen` 1000, a `now` of 87399 gives 86399 and is inside the day; 87400 gives 86400
    // and is outside, as the end is exclusive.
    return static_cast<uint64_t>(now) - static_cast<uint64_t>(firstOpen) < static_cast<uint64_t>(kFirstDaySeconds);
}

AnalyticsManager* Ready() {
    AnalyticsManager* m = AnalyticsManager::instance();
    return m && AnalyticsManager::isAnalyticsInit() ? m : nullptr;
}
}  // namespace

void AnalyticsManager::OnAwake() { m_isAnalyticsInit = false; }

bool AnalyticsManager::isAnalyticsInit() {
    AnalyticsManager* m = instance();
    return m && m->m_isAnalyticsInit;
}

void AnalyticsManager::LogEvent(const std::string& _name) {
    if (Ready()) platform::AnalyticsSdk::LogEvent(_name);
}
void AnalyticsManager::LogEvent(const std::string& _name, const std::vector<platform::AnalyticsParameter>& _parameters) {
    if (Ready()) platform::AnalyticsSdk::LogEvent(_name, _parameters);
}
void AnalyticsManager::LogEvent(const std::string& _name, const std::string& _paramName, int32_t _count) {
    if (Ready()) platform::AnalyticsSdk::LogEvent(_name, _paramName, static_cast<int64_t>(_count));
}
void AnalyticsManager::LogEvent(const std::string& _name, const std::string& _paramName, float _value) {
    LogEvent(_name, _paramName, static_cast<double>(_value));
}
void AnalyticsManager::LogEvent(const std::string& _name, const std::string& _paramName, double _value) {
    if (Ready()) platform::AnalyticsSdk::LogEvent(_name, _paramName, _value);
}

void AnalyticsManager::Start() {
    StartCoroutine(StartRoutine());
    StartCoroutine(AnalyticsStartup());
}

eng::Routine AnalyticsManager::StartRoutine() {
    co_await eng::WaitUntil([] { return SystemManager::isInit(); });
    AttributionInit();
}

eng::Routine AnalyticsManager::AnalyticsStartup() {
    co_await eng::WaitUntil([] { return SystemManager::isInit(); });
    // The answer may come after this manager is gone, so it does not point into the routine.
    auto answer = std::make_shared<std::optional<platform::DependencyStatus>>();
    platform::AnalyticsSdk::CheckAndFixDependenciesAsync([answer](platform::DependencyStatus s) { *answer = s; });
    // The raw pointer stays valid through the wait because this routine's own `answer` keeps the
    // shared value alive.
    const auto* answered = answer.get();
    co_await eng::WaitUntil([answered] { return answered->has_value(); });
    // A failed check does not end the routine: the record is still loaded and the play counted,
    // but the ready flag stays down and events are dropped.
    m_analyticsStatus = **answer == platform::DependencyStatus::Available ? AnalyticsSdkStatus::SUCCESS : AnalyticsSdkStatus::FAILED;
    m_analyticsApp = platform::AnalyticsSdk::DefaultInstance();

    const int64_t now = SystemManager::GetUnixTime(SystemManager::Now());
    // A clock before 1970 still makes a record the next start can read.
    AnalyticsSaveData record =
        platform::SaveData::Load<AnalyticsSaveData>(kSaveKey).value_or(AnalyticsSaveData{std::max<int64_t>(now, 0), 0, 0});
    // Stops at the int32_t maximum, since one more would be signed overflow, and a negative count
    // would be refused on the next load.
    if (record.playCount < std::numeric_limits<int32_t>::max()) ++record.playCount;
    const bool firstDay = WithinFirstDay(record.firstOpenTime, now);
    SetUsageState(record, firstDay, firstDay ? record.playMin : 0, eng::Time::time(),
                  m_analyticsStatus == AnalyticsSdkStatus::SUCCESS);
}

void AnalyticsManager::SetUsageState(std::optional<AnalyticsSaveData> record, bool firstDay, int32_t oldMin, float time,
                                     bool ready) {
    m_analyticsSaveData = std::move(record);
    m_isFirstDay = firstDay;
    m_oldMin = oldMin;
    m_time = time;
    // Raised last, so code that finds the flag up also finds the record and minute count in place.
    m_isAnalyticsInit = ready;
}

void AnalyticsManager::AttributionInit() {
    auto& sdk = platform::AttributionSdk::SharedInstance(SystemManager::sdkSetting().attributionSdkKey());
    sdk.SetStoreType(platform::AttributionStoreType::GooglePlay);
    sdk.Connect();
    if (!m_isRevenueSubscribed) {
        sdk.SubscribeForRevenueReports();
        m_isRevenueSubscribed = true;
    }
}

void AnalyticsManager::Update() {
    if (!m_analyticsSaveData || !m_isFirstDay || m_oldMin > 29) return;
    // The span to the nearest millisecond, then its minutes beyond the whole hours.
    const int64_t ms = std::llround((static_cast<double>(eng::Time::time()) - static_cast<double>(m_time)) * 1000.0);
    const int32_t minutes = static_cast<int32_t>((ms / 60000) % 60);
    // `m_time` is the moment of the last report, or of start-up, so `minutes` counts from there.
    // After a report at 3, one minute gives 4, which is not listed; two minutes give 5, which is
    // reported.
    const int32_t a = m_oldMin + minutes;
    const bool listed = std::find(std::begin(kReportMinutes), std::end(kReportMinutes), a) != std::end(kReportMinutes);
    // Right after a report `minutes` is 0 and the sum equals `m_oldMin`, a listed value, so the
    // first test stops the same mark going out every frame.
    if (m_oldMin < a && a <= 30 && listed) {
        LogEvent("D0", "total_usage_min", a);
        m_analyticsSaveData->playMin = a;
        m_oldMin = a;
        m_time = eng::Time::time();
    }
}

void AnalyticsManager::StoreRecord() {
    // Before start-up has loaded a record there is nothing to save, and the stored one is left as
    // it is.
    if (m_analyticsSaveData) platform::SaveData::Save(kSaveKey, *m_analyticsSaveData);
}

void AnalyticsManager::OnApplicationPause(bool paused) {
    if (paused) StoreRecord();
    else AttributionInit();
}

void AnalyticsManager::OnApplicationQuit() { StoreRecord(); }

void AnalyticsManager::OnDestroy() {
    StoreRecord();
    SingletonComponent<AnalyticsManager>::OnDestroy();
}

void AnalyticsManager::RemoteConfigFetch() {
    m_remoteConfig = &platform::RemoteConfig::DefaultInstance();
    eng::Ref<AnalyticsManager> self = this;
    m_remoteConfig->FetchAsync(0, [self](bool) {
        if (self && self->m_remoteConfig) self->m_remoteConfig->ActivateAsync();
    });
}

}  // namespace game
