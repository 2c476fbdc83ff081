// The user's data folder, where everything the game writes goes (saves, the analytics events).
//
// By default it is SDL's preference path for the game; `--data-dir DIR` (or SetPath, which tests
// use with a temporary folder) chooses another, and so does $KEYSTORM_DATA_DIR when neither is set. The folder and its sub-folders are created on
// first use. A folder that cannot be created or written is logged once and the game goes on
// without writing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

class DataFolder {
public:
    // Chooses the data folder (created on first use); an empty path goes back to the default.
    static void SetPath(const std::filesystem::path& path);
    // The chosen folder, else $KEYSTORM_DATA_DIR, else the preference path (empty when SDL has none).
    static std::filesystem::path Path();
    // The sub-folder `name` of the data folder, created when missing; empty (and logged once)
    // when it cannot be made.
    static std::optional<std::filesystem::path> Folder(const std::string& name);
    // Logs that writing into `dir` failed, once per folder, so a read-only folder does not flood the log.
    static void ReportWriteFailure(const std::filesystem::path& dir, const std::string& why);
    // Forgets the "could not write" notice, so the next failure is logged again (tests).
    static void ResetWarnings();
};

}  // namespace platform
