// Engine log on spdlog: info, warning and error lines, a capture for tests and a debug-break hook.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;  // UTF-8
};

namespace logging {
void Write(LogLevel level, const std::string& text);
// Starts keeping every line in memory (tests read them back).
void BeginCapture();
void EndCapture();
const std::vector<LogLine>& Captured();
bool CapturedContains(const std::string& fragment, LogLevel level);
// Called by DebugBreak(); by default it does nothing but count.
void SetDebugBreakHook(std::function<void()> hook);
int DebugBreakCount();
// Silences console output (headless runs and tests keep only the capture).
void SetConsoleLevel(LogLevel minimum);
}  // namespace logging

inline void Log(const std::string& text) { logging::Write(LogLevel::Info, text); }
inline void LogWarning(const std::string& text) { logging::Write(LogLevel::Warning, text); }
inline void LogError(const std::string& text) { logging::Write(LogLevel::Error, text); }

template <class... A>
void Log(fmt::format_string<A...> f, A&&... a) { Log(fmt::format(f, std::forward<A>(a)...)); }
template <class... A>
void LogWarning(fmt::format_string<A...> f, A&&... a) { LogWarning(fmt::format(f, std::forward<A>(a)...)); }
template <class... A>
void LogError(fmt::format_string<A...> f, A&&... a) { LogError(fmt::format(f, std::forward<A>(a)...)); }

// Signals a debug break to the platform (a hook; never stops the program on its own).
void DebugBreak();

}  // namespace eng
