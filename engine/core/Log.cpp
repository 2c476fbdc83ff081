/*
 * Sends each log line to a coloured stderr logger and, while capturing, keeps a copy in memory.
 * Logger, captured lines and debug-break state share one LogState, built on first use. Captured
 * lines must be read before EndCapture, since both it and BeginCapture clear them.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace eng {
namespace {
struct LogState {
    std::shared_ptr<spdlog::logger> logger;
    bool capturing = false;
    std::vector<LogLine> captured;
    std::function<void()> breakHook;
    int breaks = 0;
};
LogState& S() {
    // Never destroyed: destructors running at exit may still log.
    static LogState& s = *[] {
        auto* st = new LogState();
        st->logger = spdlog::stderr_color_mt("keystorm");
        st->logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        return st;
    }();
    return s;
}
spdlog::level::level_enum ToSpd(LogLevel l) {
    switch (l) {
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
        default: return spdlog::level::info;
    }
}
}  // namespace

namespace logging {
void Write(LogLevel level, const std::string& text) {
    auto& s = S();
    // Stored ahead of the console's level filter, so lines that SetConsoleLevel hides are still
    // captured.
    if (s.capturing) s.captured.push_back({level, text});
    // The text is passed as a finished message, not a format string, so braces in it print as they
    // stand.
    s.logger->log(ToSpd(level), text);
}
void BeginCapture() { S().capturing = true; S().captured.clear(); }
void EndCapture() { S().capturing = false; S().captured.clear(); }
const std::vector<LogLine>& Captured() { return S().captured; }
bool CapturedContains(const std::string& fragment, LogLevel level) {
    for (auto& l : S().captured)
        if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
    return false;
}
void SetDebugBreakHook(std::function<void()> hook) { S().breakHook = std::move(hook); }
int DebugBreakCount() { return S().breaks; }
void SetConsoleLevel(LogLevel minimum) { S().logger->set_level(ToSpd(minimum)); }
}  // namespace logging

void DebugBreak() {
    auto& s = S();
    // Counted before the hook runs, so a hook that reads DebugBreakCount sees this break included.
    ++s.breaks;
    if (s.breakHook) s.breakHook();
}

}  // namespace eng
