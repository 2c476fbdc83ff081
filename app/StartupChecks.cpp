#include "StartupChecks.h"

#include <cstdio>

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

}  // namespace app
