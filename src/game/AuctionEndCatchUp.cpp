/*
 * Replays on the progress store what an ended auction should have left there: cash, experience,
 * the win count and the last item group. Each amount goes through its live manager so that totals
 * held in memory and the views stay in step with the store.
 */
#include "src/game/AuctionEndCatchUp.h"

#include <string>

#include "engine/platform/Log.h"
#include "src/auction/TurnManager.h"
#include "src/game/EconomyManager.h"
#include "src/game/PlayerLevelManager.h"
#include "src/game/PrefManager.h"

using engine::Log;

namespace bidtown {

namespace {

// A price of 0 returns before the event is raised. The event follows the deduction so that
// listeners see the new cash.
void Pay(int price) {
    if (price <= 0) return;
    if (EconomyManager* economy = EconomyManager::Instance()) {
        economy->DeductCash(price);
        EconomyManager::onCashViewUpdated.Raise();
    } else {
        Log::Error("No cash manager: the won lot's price " + std::to_string(price) + " was not paid");
    }
}

void AddXp(int xp) {
    if (xp <= 0) return;
    // Through the level manager when there is one: it read the total at its creation and
    // stores its own total at the next gain.
    if (PlayerLevelManager* levels = PlayerLevelManager::Instance()) {
        levels->IncreaseXP(xp);
        PlayerLevelManager::onXpViewUpdated.Raise();
    } else {
        PrefManager::SetPlayerCurrentXP(PrefManager::PlayerCurrentXP() + xp);
    }
}

}  // namespace

void AuctionEndCatchUp::Apply(const AuctionEndData& end) {
    Log::Warning("The auction in area " + std::to_string(end.auctionAreaNumber + 1) + ", unit " +
                 std::to_string(end.auctionUnitNumber) + ", ended (" + (end.isAuctionWon ? "won" : "lost") +
                 ") before the store took its end: paying " + std::to_string(end.pricePaid) + " and adding " +
                 std::to_string(end.xpGained) + " XP now");
    Pay(end.pricePaid);
    AddXp(end.xpGained);
    // Only a win is counted, while the item group below is stored for a lost auction too.
    if (end.isAuctionWon) TurnManager::SetAuctionWonCounter(end.auctionAreaNumber);
    PrefManager::SetUsedItemGroupNumber(end.itemGroupNumber);
}

}  // namespace bidtown
