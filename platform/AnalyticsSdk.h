// The analytics SDK, as a local stand-in: a dependency check, the default app object and events
// with string, integer and double parameters. Each event is written at once to the local events
// file (platform/EventsFile.h); nothing leaves the machine. Whether the dependency check passes
// comes from the service settings ("analytics": {"available": ...}).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// One named event parameter.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;

    AnalyticsParameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
    AnalyticsParameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
    AnalyticsParameter(std::string n, int64_t v) : name(std::move(n)), value(v) {}
    AnalyticsParameter(std::string n, int32_t v) : name(std::move(n)), value(static_cast<int64_t>(v)) {}
    AnalyticsParameter(std::string n, double v) : name(std::move(n)), value(v) {}
};

// The answer of the dependency check.
enum class DependencyStatus { Available = 0, UnavailableOther = 1 };

// The SDK's app object.
struct AnalyticsApp {
    std::string name = "[DEFAULT]";
};

class AnalyticsSdk {
public:
    // Checks the SDK's dependencies; `done` runs on the main thread at the next frame.
    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
    // The default app object (one per run).
    static std::shared_ptr<AnalyticsApp> DefaultInstance();

    // Records an event at once.
    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);
    static void LogEvent(const std::string& name, const std::string& paramName, int64_t value);
    static void LogEvent(const std::string& name, const std::string& paramName, double value);

    // Events recorded since the world was last cleared (tests).
    static int eventCount();
};

}  // namespace platform
