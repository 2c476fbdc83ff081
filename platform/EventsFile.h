// The local events file that the analytics and attribution stand-ins write:
// `<data folder>/analytics/events.jsonl`, one JSON object per line with the keys "name", "params"
// (in the order given), "frame" and "time" (real seconds since start). Each line is appended and
// flushed at once, so the file is complete whenever the game stops.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace platform {

class EventsFile {
public:
    // Appends one event line; false (logged once per folder) when the folder is unwritable.
    static bool Append(const std::string& name, const nlohmann::ordered_json& params);
    // The file's path (empty when there is no data folder).
    static std::filesystem::path Path();
};

}  // namespace platform
