#include <gtest/gtest.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests read log lines back from the capture; the console stays quiet but for errors.
    eng::logging::SetConsoleLevel(eng::LogLevel::Error);
    return RUN_ALL_TESTS();
}
