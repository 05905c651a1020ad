#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "support/TestDataFolder.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests read the log through captures; keep the terminal for test results.
    engine::Log::SetStderrEnabled(false);
    testing_support::TestDataFolder::InitRun();
    int result = RUN_ALL_TESTS();
    testing_support::TestDataFolder::EndRun();
    return result;
}
