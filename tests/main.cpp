#include <gtest/gtest.h>

#include "engine/platform/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests read the log through captures; keep the terminal for test results.
    engine::Log::SetStderrEnabled(false);
    return RUN_ALL_TESTS();
}
