/*
 * Checks how the player's cash is granted, added, deducted and refused, as seen in the stored
 * total, the two cash labels, the sound count and the log. Most tests write the stored total first
 * and then call Start, because the economy component takes its opening balance from the store. The
 * stored total moves at once, while the labels wait until onCashViewUpdated is raised.
 */
#include <limits>

#include "engine/platform/PlayerPrefs.h"
#include "src/game/EconomyManager.h"
#include "src/game/PrefManager.h"
#include "support/ProgressTest.h"

using namespace bidtown;
using namespace engine;
using testing_support::ProgressTest;

namespace {

class EconomyManagerTest : public ProgressTest {
protected:
    // The hub and the sounds are made before the component, since its first frame already fills
    // both labels and, on a fresh store, plays the register sound. That frame has run by the time
    // this returns. Each call replaces hub, so after Engine::Reset the label helpers read the new
    // scene.
    EconomyManager* Start() {
        hub = MakeHub();
        MakeSounds();
        auto* economy = GameObject::Create("Economy")->AddComponent<EconomyManager>();
        Frames(1);
        return economy;
    }
    std::string Hud() const { return hub->cashAmountTxt->text(); }
    std::string Panel() const { return hub->auctionSelectionPanelCashAmountTxt->text(); }
    int CashSounds() const { return audio().CountPlays("cash_register"); }

    UIManager* hub = nullptr;
};

}  // namespace

TEST_F(EconomyManagerTest, AFreshStoreIsGrantedTheStartingCashOnce) {
    Start();
    EXPECT_EQ(PrefManager::TotalCash(), 5000);
    EXPECT_EQ(Hud(), "5000");
    EXPECT_EQ(Panel(), "5000");
    EXPECT_EQ(CashSounds(), 1);

    // A later start finds the key, even at 0, and grants nothing.
    PrefManager::SetTotalCash(0);
    Engine::Reset();
    Start();
    EXPECT_EQ(PrefManager::TotalCash(), 0);
    EXPECT_EQ(Hud(), "0");
    EXPECT_EQ(CashSounds(), 0);
}

TEST_F(EconomyManagerTest, AddAndDeductMoveTheStoredTotalAndLabelsWaitForTheViewEvent) {
    PrefManager::SetTotalCash(300);
    EconomyManager* economy = Start();
    // Drops any sound played during the start, so the count of 2 below is one for the add and one
    // for the deduction.
    audio().Clear();

    economy->AddCash(200);
    EXPECT_EQ(economy->TotalCashAmount(), 500);
    EXPECT_EQ(Hud(), "300") << "labels change only when the fly-up ends";
    EconomyManager::onCashViewUpdated.Raise();
    EXPECT_EQ(Hud(), "500");
    EXPECT_EQ(Panel(), "500");

    // Deducting exactly the whole total is allowed: 500 - 500 leaves 0, and 0 then still covers a
    // price of 0 but not of 1.
    economy->DeductCash(500);
    EXPECT_EQ(PrefManager::TotalCash(), 0);
    EXPECT_EQ(economy->totalCashAmount, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "cash after deduction: 0", true));
    EXPECT_EQ(CashSounds(), 2);
    EXPECT_TRUE(economy->HaveEnoughMoney(0));
    EXPECT_FALSE(economy->HaveEnoughMoney(1));
}

TEST_F(EconomyManagerTest, InvalidAmountsAreRefusedWithTheirMessagesAndNoSound) {
    PrefManager::SetTotalCash(100);
    EconomyManager* economy = Start();
    audio().Clear();
    struct Case { const char* name; void (EconomyManager::*op)(int); int amount; const char* message; };
    const Case cases[] = {
        {"add zero", &EconomyManager::AddCash, 0, "SelfGenerated--Negative Cash Amount is not valid"},
        {"add negative", &EconomyManager::AddCash, -5, "SelfGenerated--Negative Cash Amount is not valid"},
        {"deduct zero", &EconomyManager::DeductCash, 0, "SelfGenerated--Not Enough Total Money to deduct CashAmount 0"},
        {"deduct negative", &EconomyManager::DeductCash, -3, "SelfGenerated--Not Enough Total Money to deduct CashAmount -3"},
        {"deduct one past the total", &EconomyManager::DeductCash, 101,
         "SelfGenerated--Not Enough Total Money to deduct CashAmount 101"},
    };
    for (const Case& c : cases) {
        // Both add rows expect the same message, so a line left over from the first would let the
        // second pass without logging anything.
        log.Clear();
        (economy->*c.op)(c.amount);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.message, true)) << c.name;
        EXPECT_EQ(PrefManager::TotalCash(), 100) << c.name;
    }
    EXPECT_EQ(CashSounds(), 0);
}

TEST_F(EconomyManagerTest, ATotalPastThe32BitLimitStaysAtTheLimit) {
    const int max = std::numeric_limits<int>::max();
    PrefManager::SetTotalCash(max - 10);
    EconomyManager* economy = Start();
    // (max - 10) + 100 does not fit in an int, so the total stops at max. Deducting max at the end
    // then gives exactly 0.
    economy->AddCash(100);
    EXPECT_EQ(PrefManager::TotalCash(), max);
    economy->AddCash(max);
    EXPECT_EQ(PrefManager::TotalCash(), max);
    economy->DeductCash(max);
    EXPECT_EQ(PrefManager::TotalCash(), 0);
}
