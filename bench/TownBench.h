#pragma once

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/host/HeadlessRunner.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Random.h"
#include "src/game/PrefManager.h"
#include "src/world/RegisterGame.h"

namespace bench_support {

/// How StartTown starts the town.
struct TownStart {
    /// The store says the tutorial is done, as a returning player's does.
    bool tutorialDone = true;
    /// The game's dice (the rivals' limits, the lots), fixed so a run repeats; left as they
    /// are when unset.
    std::optional<std::uint64_t> seed;
    /// Headless frames run after the load, so the town's components have started.
    int frames = 2;
};

/// An empty data folder of this program's own, under the system's temporary folder: a run
/// beside another benchmark's never shares its store.
inline const std::string& DataDir() {
    static const std::string dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "bidtown-bench-XXXXXX").string();
        return std::string(mkdtemp(pattern.data()) ? pattern : "");
    }();
    return dir;
}

/// A fresh engine on an emptied data folder with the game registered and the real town
/// loaded by name at 60 fps headless frames.
inline void StartTown(const TownStart& start = {}) {
    engine::Engine::Reset();
    std::filesystem::remove_all(DataDir());
    std::filesystem::create_directories(DataDir());
    engine::DataFolder::SetOverride(DataDir());
    engine::PlayerPrefs::Reload();
    bidtown::PrefManager::SetIsTutorialCompleted(start.tutorialDone ? 1 : 0);
    bidtown::RegisterGame();
    engine::HeadlessRunner::SetFrameTime(1.0f / 60.0f);
    if (start.seed) engine::Random::InitState(*start.seed);
    engine::SceneManager::LoadScene("Town");
    engine::HeadlessRunner::RunFrames(start.frames);
}

}  // namespace bench_support
