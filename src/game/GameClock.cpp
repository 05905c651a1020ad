/*
 * Turns one moment into its date and time texts, keeps all three on the director and copies the
 * texts to the HUD labels.
 */
#include "src/game/GameClock.h"

#include "engine/ui/TextLabel.h"
#include "src/game/GameManager.h"
#include "src/ui/UIManager.h"

namespace bidtown {

void GameClock::Show(const engine::DateTime& now) {
    director_.currentDateTime = now;
    director_.currentDate = now.DateText();
    director_.currentTime = now.TimeText();
    // Without a hub the director's values are already up to date.
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    if (ui->currentDateTxt) ui->currentDateTxt->SetText(director_.currentDate);
    if (ui->currentTimeTxt) ui->currentTimeTxt->SetText(director_.currentTime);
}

}  // namespace bidtown
