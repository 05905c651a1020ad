/*
 * Checks that script-readable values for cash, XP and level follow the live managers: once
 * registered they read as null until the managers exist, then give their current numbers.
 */
#include <nlohmann/json.hpp>

#include "engine/script/StateReader.h"
#include "src/game/EconomyManager.h"
#include "src/game/PlayerLevelManager.h"
#include "src/game/PrefManager.h"
#include "src/game/ProgressStateValues.h"
#include "support/ProgressTest.h"

using namespace bidtown;
using namespace engine;

namespace {

class ProgressStateValuesTest : public testing_support::ProgressTest {};

TEST_F(ProgressStateValuesTest, ScriptsReadCashXpAndLevelOnlyWhileTheirManagersExist) {
    ProgressStateValues::Register();
    EXPECT_TRUE(StateReader::Value("cash").is_null());
    EXPECT_TRUE(StateReader::Value("level").is_null());

    PrefManager::SetTotalCash(300);
    MakeHub();
    MakeSounds();
    GameObject* managers = GameObject::Create("Managers");
    auto* economy = managers->AddComponent<EconomyManager>();
    auto* levels = managers->AddComponent<PlayerLevelManager>();
    // The managers get a frame to start before they are used. After that 300 + 150 gives 450 cash,
    // and 20 XP lands on the first threshold, hence level 2 with 80 as the next goal.
    Frames(1);
    economy->AddCash(150);
    levels->IncreaseXP(20);
    EXPECT_EQ(StateReader::Value("cash"), 450);
    EXPECT_EQ(StateReader::Value("xp"), 20);
    EXPECT_EQ(StateReader::Value("level"), 2);
    EXPECT_EQ(StateReader::Value("xpForNextLevel"), 80);
    const nlohmann::json dump = StateReader::Dump();
    EXPECT_EQ(dump["cash"], 450);
}

}  // namespace
