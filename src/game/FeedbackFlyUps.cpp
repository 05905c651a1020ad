#include "src/game/FeedbackFlyUps.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/time/Ease.h"
#include "engine/time/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/TextLabel.h"
#include "src/game/EconomyManager.h"
#include "src/game/GameManager.h"
#include "src/ui/UIManager.h"
#include "src/ui/UITheme.h"

namespace bidtown {

using namespace engine;

void FeedbackFlyUps::ShowCashUpdateAnim(bool isCashAdded, int cashAmount, const std::function<void()>& onCashTransaction) {
    UIManager* ui = UIManager::Instance();
    if (!ui || !ui->cashDisplayTweenCVG || !ui->cashDisplayTxtTween || !ui->cashDisplayTweenGO) {
        // Nothing to fly: the money still moves and nothing is left waiting for a landing.
        if (onCashTransaction) onCashTransaction();
        director_.ShouldNotShowCashTweenAnim = false;
        EconomyManager::onCashViewUpdated.Raise();
        return;
    }
    ui->cashDisplayTweenCVG->SetAlpha(1.0f);
    ui->cashDisplayTxtTween->SetText(std::string(isCashAdded ? "+" : "-") + "<b>" + std::to_string(cashAmount) + "</b>");
    // A payment must not read as a gain at a glance: the pill takes the colour of the change.
    if (Image* pill = ui->cashDisplayTweenPillImg.Get()) pill->SetColor(isCashAdded ? UITheme::kGreen : UITheme::kRed);
    Transform* label = ui->cashDisplayTweenGO->transform();
    label->SetLocalPosition(Vector3(0.0f));
    if (cashSequence_) cashSequence_->Kill();
    cashSequence_ = Sequence::Create();
    cashSequence_->Append(Tween::MoveLocal(label, {kCashTargetX, kCashTargetY, 0.0f}, kFlySeconds)
                              .Delay(kFlyDelay)
                              .Ease(Ease::OutQuad)
                              .RealTime())
        .OnComplete([this] { OnCashLanded(); });
    // The money moves as the label sets off, not when it lands.
    if (onCashTransaction) onCashTransaction();
}

void FeedbackFlyUps::MoveCashWithUpdateAnim(bool isCashAdded, int cashAmount, const std::function<void()>& onCashTransaction) {
    if (!director_.ShouldNotShowCashTweenAnim) {
        director_.ShouldNotShowCashTweenAnim = true;
        ShowCashUpdateAnim(isCashAdded, cashAmount, onCashTransaction);
        return;
    }
    // A fly-up is on its way: skip only the second animation. Its landing refreshes the labels.
    if (onCashTransaction) onCashTransaction();
}

void FeedbackFlyUps::OnCashLanded() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    ui->cashDisplayTweenCVG->SetAlpha(0.0f);
    Transform* label = ui->cashDisplayTweenGO->transform();
    label->SetLocalPosition(Vector3(0.0f));
    EconomyManager::onCashViewUpdated.Raise();
    director_.ShouldNotShowCashTweenAnim = false;
    cashSequence_->Rewind();
    label->SetLocalPosition(Vector3(0.0f));
}

void FeedbackFlyUps::ShowXPUpdateAnim(std::function<void()> onXpUpdated) {
    UIManager* ui = UIManager::Instance();
    GameObject* label = ui->xpDisplayTweenGO.Get();
    label->SetActive(true);
    ui->xpDisplayTweenTxt->SetText("<color=#EEA10D>XP</color> +" + std::to_string(kWonAuctionXp));
    if (xpSequence_) xpSequence_->Kill();
    xpSequence_ = Sequence::Create();
    xpSequence_->Append(
                   Tween::MoveLocal(label->transform(), {kXpTargetX, kXpTargetY, 0.0f}, kFlySeconds).Delay(kFlyDelay).Ease(Ease::OutQuad).RealTime())
        .OnComplete([this, onXpUpdated = std::move(onXpUpdated)] {
            if (onXpUpdated) onXpUpdated();
            xpSequence_->Rewind();
            if (UIManager* hub = UIManager::Instance()) {
                hub->xpDisplayTweenGO->SetActive(false);
                // Shows the level-up panel only when the experience just landed gained a level.
                hub->ShowLevelUpPanel();
            }
        });
}

void FeedbackFlyUps::SpawnConfettiEffect() {
    director_.confettiClone = Instantiate(director_.confettiTemplate.Get(), director_.confettiSpawnPoint.Get(), false);
}

void FeedbackFlyUps::DestroyConfettiEffectDelay(float delayTime) {
    if (director_.confettiClone) Destroy(director_.confettiClone.Get(), delayTime);
}

}  // namespace bidtown
