/*
 * Runs the checks that main makes around start-up and draws a seed when none is given. The checks
 * share one pattern: ask the engine, return true in silence, or print the reason and return false,
 * leaving it to the caller to stop. UseAssetsFolder also changes engine state, setting the
 * resource root when a folder is found.
 */
#include "StartupChecks.h"

#include <chrono>
#include <cstdio>
#include <limits>
#include <random>

#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Font.h"

namespace app {

bool UseAssetsFolder(const std::string& chosen) {
    eng::AssetSearch search = eng::Resources::FindRoot(chosen, eng::Resources::ExecutableFolder());
    if (!search.found.empty()) {
        eng::Resources::SetRoot(search.found);
        return true;
    }
    std::fprintf(stderr, "No assets folder found (a folder holding \"data\"); searched:\n");
    for (const auto& dir : search.searched) std::fprintf(stderr, "  %s\n", dir.string().c_str());
    std::fprintf(stderr, "Name one with --assets DIR or KEYSTORM_ASSETS.\n");
    return false;
}

bool CheckFonts() {
    std::string problem = eng::Font::DefaultProblem();
    if (problem.empty()) return true;
    std::fprintf(stderr, "No usable font: %s\n", problem.c_str());
    return false;
}

bool CheckSceneBuilt() {
    if (!eng::SceneManager::LastLoadFailed()) return true;
    std::fprintf(stderr, "The scene \"%s\" could not be built (its error is in the log above); stopping\n",
                 eng::SceneManager::ActiveSceneName().c_str());
    return false;
}

int64_t FreshSeed() {
    // The clock as well, where the system's entropy source gives little.
    std::random_device device;
    uint64_t v = (static_cast<uint64_t>(device()) << 32) ^ device();
    v ^= static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    // Clearing the top bit keeps the result at 0 or above; main reads a negative seed as "none
    // given".
    return static_cast<int64_t>(v & static_cast<uint64_t>(std::numeric_limits<int64_t>::max()));
}

}  // namespace app
