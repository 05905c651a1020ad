#include "src/game/EconomyManager.h"

#include <cstdint>
#include <limits>
#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/TextLabel.h"
#include "src/audio/SoundManager.h"
#include "src/game/PrefManager.h"
#include "src/ui/UIManager.h"

using namespace engine;

namespace bidtown {

namespace {
void PlayCashSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayCashSound();
}
}  // namespace

int EconomyManager::TotalCashAmount() const { return PrefManager::TotalCash(); }

void EconomyManager::AddCash(int cashAmount) {
    if (cashAmount <= 0) {
        Log::Error("SelfGenerated--Negative Cash Amount is not valid");
        return;
    }
    // Summed wide and held at the limit: a wrapped total would turn a rich player broke.
    std::int64_t sum = static_cast<std::int64_t>(PrefManager::TotalCash()) + cashAmount;
    int total = sum > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(sum);
    totalCashAmount = total;
    // Every change of the total is logged before it is stored, so a run's log accounts for the
    // cash it ends with even when the game is killed between the two.
    Log::Info("cash after addition: " + std::to_string(total));
    PrefManager::SetTotalCash(total);
    PlayCashSound();
}

void EconomyManager::DeductCash(int cashAmount) {
    int stored = PrefManager::TotalCash();
    if (cashAmount <= 0 || stored < cashAmount) {
        Log::Error("SelfGenerated--Not Enough Total Money to deduct CashAmount " + std::to_string(cashAmount));
        return;
    }
    totalCashAmount = stored - cashAmount;
    Log::Info("cash after deduction: " + std::to_string(totalCashAmount));
    PrefManager::SetTotalCash(totalCashAmount);
    PlayCashSound();
}

bool EconomyManager::HaveEnoughMoney(int moneyToDeduct) const { return PrefManager::TotalCash() >= moneyToDeduct; }

void EconomyManager::UpdateCashPanelView() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    std::string text = std::to_string(PrefManager::TotalCash());
    if (ui->cashAmountTxt) ui->cashAmountTxt->SetText(text);
    if (ui->auctionSelectionPanelCashAmountTxt) ui->auctionSelectionPanelCashAmountTxt->SetText(text);
}

void EconomyManager::Start() {
    if (!PlayerPrefs::HasKey(PrefManager::totalCashStr))
        if (EconomyManager* economy = Instance()) economy->AddCash(kStartingCash);
    UpdateCashPanelView();
    onCashViewUpdated.Add(this, &EconomyManager::UpdateCashPanelView);
}

void EconomyManager::OnDestroy() { onCashViewUpdated.Remove(this, &EconomyManager::UpdateCashPanelView); }

}  // namespace bidtown
