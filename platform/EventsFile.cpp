/*
 * Turns each event into one JSON line and appends it through a stream opened for that call alone,
 * so no file state carries over between calls.
 */
#include "platform/EventsFile.h"

#include <fstream>

#include "engine/core/Time.h"
#include "platform/DataFolder.h"

namespace platform {
namespace {
constexpr const char* kFolder = "analytics";
constexpr const char* kFile = "events.jsonl";
}  // namespace

std::filesystem::path EventsFile::Path() {
    std::filesystem::path root = DataFolder::Path();
    // Joining onto an empty root would give the relative path analytics/events.jsonl, under the
    // working directory.
    return root.empty() ? root : root / kFolder / kFile;
}

bool EventsFile::Append(const std::string& name, const nlohmann::ordered_json& params) {
    std::optional<std::filesystem::path> dir = DataFolder::Folder(kFolder);
    if (!dir) return false;
    nlohmann::ordered_json line;
    line["name"] = name;
    // Null, array or scalar params are written as {}.
    line["params"] = params.is_object() ? params : nlohmann::ordered_json::object();
    line["frame"] = eng::Time::frameCount();
    line["time"] = eng::Time::unscaledTimeAsDouble();
    std::ofstream out(*dir / kFile, std::ios::binary | std::ios::app);
    out << line.dump() << '\n';
    out.flush();
    // Tested after the flush, since buffered write errors surface only then; a failed open also
    // ends here.
    if (!out) {
        DataFolder::ReportWriteFailure(*dir, std::string("could not append to ") + kFile);
        return false;
    }
    return true;
}

}  // namespace platform
