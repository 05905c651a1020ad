/*
 * Registers named getters for script. Each looks up its manager when it is called, not when
 * Register runs, so registration can come before the managers exist.
 */
#include "src/game/ProgressStateValues.h"

#include "engine/script/StateReader.h"
#include "src/game/EconomyManager.h"
#include "src/game/PlayerLevelManager.h"

namespace bidtown {

using engine::StateReader;
using nlohmann::json;

void ProgressStateValues::Register() {
    StateReader::Add("cash", [] {
        auto* economy = EconomyManager::Instance();
        // An empty json is null, which keeps a missing manager apart from a real total of 0.
        return economy ? json(economy->TotalCashAmount()) : json();
    });
    StateReader::Add("xp", [] {
        auto* levels = PlayerLevelManager::Instance();
        return levels ? json(levels->CurrentXp()) : json();
    });
    StateReader::Add("level", [] {
        auto* levels = PlayerLevelManager::Instance();
        return levels ? json(levels->playerCurrentLevel) : json();
    });
    StateReader::Add("xpForNextLevel", [] {
        auto* levels = PlayerLevelManager::Instance();
        return levels ? json(levels->requiredTotalXpforNextlevel) : json();
    });
}

}  // namespace bidtown
