// The gate every analytics event of the game passes through, the attribution connection, the
// first day's usage report "D0" and the analytics save record.
//
// Events are dropped (never queued) until the analytics start-up has raised the ready flag. The
// start-up runs once the system manager is initialised: it starts the analytics SDK, reads the
// record stored under "AnalyticsSaveData" (a fresh one when there is none), counts this play,
// decides whether this is still the first day (the 24 hours after the first opening) and raises
// the flag, on which the advertising manager waits. The record is stored when the application is
// paused or quits.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Ad/AnalyticsSaveData.h"
#include "Ad/AnalyticsSdkStatus.h"
#include "core/SingletonComponent.h"
#include "engine/core/Routine.h"
#include "platform/AnalyticsSdk.h"
#include "platform/RemoteConfig.h"

namespace game {

class AnalyticsManager : public SingletonComponent<AnalyticsManager> {
public:
    // The key the save record is stored under.
    static constexpr const char* kSaveKey = "AnalyticsSaveData";

    // Whether events are taken (false when there is no manager).
    static bool isAnalyticsInit();
    // Sends an event through the analytics SDK when the ready flag is up; otherwise it is lost.
    static void LogEvent(const std::string& _name);
    static void LogEvent(const std::string& _name, const std::vector<platform::AnalyticsParameter>& _parameters);
    static void LogEvent(const std::string& _name, const std::string& _paramName, int32_t _count);
    // The float is widened and sent as a double.
    static void LogEvent(const std::string& _name, const std::string& _paramName, float _value);
    static void LogEvent(const std::string& _name, const std::string& _paramName, double _value);

    const std::shared_ptr<platform::AnalyticsApp>& analyticsApp() const { return m_analyticsApp; }
    AnalyticsSdkStatus analyticsStatus() const { return m_analyticsStatus; }

    // The usage-count state, as the start-up leaves it (tests read it and start from chosen states).
    const std::optional<AnalyticsSaveData>& analyticsSaveData() const { return m_analyticsSaveData; }
    bool isFirstDay() const { return m_isFirstDay; }
    int32_t oldMin() const { return m_oldMin; }
    float usageTime() const { return m_time; }
    void SetUsageState(std::optional<AnalyticsSaveData> record, bool firstDay, int32_t oldMin, float time, bool ready);

    // Connects the attribution SDK once the system manager is initialised; runs the start-up.
    void Start() override;
    // The first day's usage count.
    void Update() override;
    // Paused: stores the record. Resumed: connects the attribution SDK again.
    void OnApplicationPause(bool paused) override;
    // Stores the record.
    void OnApplicationQuit() override;
    // Stores the record, so a scene reload continues the count instead of reading an older one.
    void OnDestroy() override;

protected:
    void OnAwake() override;

private:
    eng::Routine StartRoutine();
    eng::Routine AnalyticsStartup();
    void AttributionInit();
    void RemoteConfigFetch();
    void StoreRecord();

    std::shared_ptr<platform::AnalyticsApp> m_analyticsApp;
    AnalyticsSdkStatus m_analyticsStatus = AnalyticsSdkStatus::SUCCESS;
    platform::RemoteConfig* m_remoteConfig = nullptr;
    bool m_isAnalyticsInit = false;
    std::optional<AnalyticsSaveData> m_analyticsSaveData;
    bool m_isFirstDay = false;
    int32_t m_oldMin = 0;
    float m_time = 0;
    // The revenue subscription is made once; a resume only reconnects.
    bool m_isRevenueSubscribed = false;
};

}  // namespace game
