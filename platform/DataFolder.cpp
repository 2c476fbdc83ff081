/*
 * Decides where the game's files go and creates the sub-folders for them. Path picks the root
 * afresh on each call, so a new choice applies from the next call on, and Folder builds on it. The
 * choice, SDL's cached answer and the folders already reported share one state that lasts for the
 * whole process.
 */
#include "platform/DataFolder.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <set>
#include <system_error>

#include "engine/core/Log.h"

namespace platform {
namespace {
struct State {
    std::filesystem::path chosen;
    std::filesystem::path preference;  // cached SDL preference path
    bool preferenceAsked = false;
    std::set<std::string> warned;       // folders already reported as unusable
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void DataFolder::SetPath(const std::filesystem::path& path) { S().chosen = path; }

std::filesystem::path DataFolder::Path() {
    State& s = S();
    if (!s.chosen.empty()) return s.chosen;
    // Test programs point every run at a temporary folder through the environment.
    if (const char* env = std::getenv("KEYSTORM_DATA_DIR"); env && *env) return env;
    if (!s.preferenceAsked) {
        // Set before asking, so a failure is remembered too: it is logged once, and later calls
        // return the empty path.
        s.preferenceAsked = true;
        // SDL creates the folder itself; asking needs no initialised subsystem.
        if (char* p = SDL_GetPrefPath("Keystorm", "keystorm")) {
            // The path copies the text, so SDL's buffer can be freed right after.
            s.preference = p;
            SDL_free(p);
        } else {
            eng::LogWarning("No user data folder ({}); nothing will be saved", SDL_GetError());
        }
    }
    return s.preference;
}

std::optional<std::filesystem::path> DataFolder::Folder(const std::string& name) {
    std::filesystem::path root = Path();
    // Without this test an empty root would turn the name into a path relative to the working
    // directory.
    if (root.empty()) return std::nullopt;
    std::filesystem::path dir = root / name;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // The second test catches something other than a folder standing under that name. It reuses
    // ec, so its own error reaches the message as well.
    if (ec || !std::filesystem::is_directory(dir, ec)) {
        ReportWriteFailure(dir, ec ? ec.message() : std::string("not a folder"));
        return std::nullopt;
    }
    return dir;
}

void DataFolder::ReportWriteFailure(const std::filesystem::path& dir, const std::string& why) {
    // The insert succeeds only for a folder not yet in the set, which limits the warning to one
    // per folder.
    if (S().warned.insert(dir.string()).second)
        eng::LogWarning("Cannot write in the data folder {} ({}); the game goes on without writing there", dir.string(), why);
}

void DataFolder::ResetWarnings() { S().warned.clear(); }

}  // namespace platform
