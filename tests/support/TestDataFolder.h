#pragma once

#include <string>

namespace testing_support {

/// Keeps tests away from the user's real folders: the whole test run uses one temporary root,
/// and each test a fresh, empty folder under it.
class TestDataFolder {
public:
    /// Makes the run's root and points the data folder at it (tests/main.cpp, once).
    static void InitRun();
    /// Removes the root (end of the run).
    static void EndRun();
    /// A new empty folder for one test; the data folder and the preference store use it.
    static std::string Begin();
    /// Removes the test's folder and points back at the run's root.
    static void End();
};

}  // namespace testing_support
