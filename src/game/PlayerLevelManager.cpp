/*
 * Turns XP into levels and shows both. Raising onAuctionEnded runs IncreaseXP, which stores the
 * new total, checks for a level and picks the next threshold. The bar is redrawn only by Start and
 * onXpViewUpdated, so it may lag behind the total. Awake must load the stored XP before Start
 * works out the threshold.
 */
#include "src/game/PlayerLevelManager.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "src/game/PrefManager.h"
#include "src/ui/UIManager.h"

using namespace engine;

namespace bidtown {

void PlayerLevelManager::SetRequiredXPForNextLevel() {
    // Relies on ascending thresholds: at 80 XP, 20 and 80 are passed over and 200 is taken.
    for (int threshold : xpThresholds) {
        if (threshold > currentXp) {
            Log::Info("threshold: " + std::to_string(threshold));
            maxLevelReached = false;
            requiredTotalXpforNextlevel = threshold;
            return;
        }
    }
    maxLevelReached = true;
    // Makes the bar's ratio 1, so it shows full at the last level.
    requiredTotalXpforNextlevel = currentXp;
}

void PlayerLevelManager::SetPlayerLevelAccoordingToXP() {
    // Equality, not "at least": XP comes in tens and every threshold is a multiple of ten, so
    // each one is met exactly once on the way up.
    if (currentXp == requiredTotalXpforNextlevel && !maxLevelReached) {
        Log::Info("playerIsLevelUp");
        hasPlayerLeveledUp = true;
        playerCurrentLevel += 1;
    }
    if (UIManager* ui = UIManager::Instance()) {
        std::string level = std::to_string(playerCurrentLevel);
        if (ui->playerLevelNumberTxt) ui->playerLevelNumberTxt->SetText(level);
        if (ui->levelUpPanelLvlNumTxt) ui->levelUpPanelLvlNumTxt->SetText(level);
    }
    // Must follow the equality check, as it replaces the threshold compared there: at 20 XP the
    // level rises first, then the target becomes 80.
    SetRequiredXPForNextLevel();
}

void PlayerLevelManager::IncreaseXP(int xpAmount) {
    if (maxLevelReached) return;
    currentXp += xpAmount;
    PrefManager::SetPlayerCurrentXP(currentXp);
    SetPlayerLevelAccoordingToXP();
}

void PlayerLevelManager::UpdateXpBarView() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    // Without the casts, integer division would give 0 until the bar is full; 50 of 80 gives
    // 0.625.
    if (ui->xpBarFiller)
        ui->xpBarFiller->SetFillAmount(static_cast<float>(currentXp) / static_cast<float>(requiredTotalXpforNextlevel));
    if (ui->xpAmountTxt)
        ui->xpAmountTxt->SetText(std::to_string(currentXp) + " / " + std::to_string(requiredTotalXpforNextlevel));
}

void PlayerLevelManager::Awake() {
    onAuctionEnded.Add(this, &PlayerLevelManager::IncreaseXP);
    onXpViewUpdated.Add(this, &PlayerLevelManager::UpdateXpBarView);
    currentXp = PrefManager::PlayerCurrentXP();
}

void PlayerLevelManager::Start() {
    SetPlayerLevelAccoordingToXP();
    UpdateXpBarView();
}

void PlayerLevelManager::OnDestroy() {
    // The events are static and outlive this component, so its handlers must come off here.
    onAuctionEnded.Remove(this, &PlayerLevelManager::IncreaseXP);
    onXpViewUpdated.Remove(this, &PlayerLevelManager::UpdateXpBarView);
}

}  // namespace bidtown
