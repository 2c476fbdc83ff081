/*
 * Counts every logged event and appends it to the local events file through one helper, Record,
 * which all the LogEvent overloads call. The count and the default app object share one state,
 * while the answer of the dependency check is queued for later instead of being returned.
 */
#include "platform/AnalyticsSdk.h"

#include "engine/core/World.h"
#include "platform/EventsFile.h"
#include "platform/ServiceQueue.h"
#include "platform/ServiceState.h"
#include "platform/ServiceSettings.h"

namespace platform {
namespace {
struct State {
    int events = 0;
    std::shared_ptr<AnalyticsApp> app;
};
State& S() { return ServiceState<State>(); }

void Record(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    ++S().events;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // Each value is written with its own type, so an integer stays a JSON integer. When a name is
    // repeated, the last value wins.
    for (const auto& p : parameters) std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    EventsFile::Append(name, params);
}
}  // namespace

void AnalyticsSdk::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    // The setting is read now, not when the callback runs, so a change made in between does not
    // alter the answer.
    DependencyStatus status = ServiceSettings::Get().analyticsAvailable ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
    ServiceQueue::After(0, [done = std::move(done), status] {
        if (done) done(status);
    });
}

std::shared_ptr<AnalyticsApp> AnalyticsSdk::DefaultInstance() {
    // The state keeps its own share, so the app object outlives callers that let go of theirs.
    if (!S().app) S().app = std::make_shared<AnalyticsApp>();
    return S().app;
}

void AnalyticsSdk::LogEvent(const std::string& name) { Record(name, {}); }
void AnalyticsSdk::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) { Record(name, parameters); }
void AnalyticsSdk::LogEvent(const std::string& name, const std::string& paramName, int64_t value) { Record(name, {{paramName, value}}); }
void AnalyticsSdk::LogEvent(const std::string& name, const std::string& paramName, double value) { Record(name, {{paramName, value}}); }

int AnalyticsSdk::eventCount() { return S().events; }

}  // namespace platform
