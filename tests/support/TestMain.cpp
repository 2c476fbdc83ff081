#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests read log lines back from the capture; the console stays quiet but for errors.
    eng::logging::SetConsoleLevel(eng::LogLevel::Error);
    // Whatever a test writes goes to a folder of this run, never to a player's data folder.
    std::string pattern = (std::filesystem::temp_directory_path() / "keystorm-tests-XXXXXX").string();
    const char* dir = mkdtemp(pattern.data());
    if (dir) setenv("KEYSTORM_DATA_DIR", dir, 1);
    int rc = RUN_ALL_TESTS();
    if (dir) {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    return rc;
}
