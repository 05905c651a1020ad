/*
 * Ties the scene's director to the helpers it owns: public calls are passed to the helper that
 * does the work, and results that other code reads are kept in the director's own fields. Start
 * binds the pause buttons, sets up the sound and, after the tutorial, sets the instruction bar
 * going. From then on Update refreshes the clock every frame.
 */
#include "src/game/GameManager.h"

#include "engine/ui/Button.h"
#include "src/audio/SoundManager.h"
#include "src/game/DirectorViews.h"
#include "src/game/FeedbackFlyUps.h"
#include "src/game/GameClock.h"
#include "src/game/InstructionBar.h"
#include "src/game/PauseController.h"
#include "src/game/PrefManager.h"
#include "src/tutorial/InstructionManager.h"
#include "src/ui/UIManager.h"

namespace bidtown {

// The helpers receive the director while its constructor is still running; the clock, fly-ups and
// views just keep the reference for later.
GameManager::GameManager()
    : clock_(std::make_unique<GameClock>(*this)),
      pause_(std::make_unique<PauseController>()),
      flyUps_(std::make_unique<FeedbackFlyUps>(*this)),
      instructionBar_(std::make_unique<InstructionBar>(*this)),
      views_(std::make_unique<DirectorViews>(*this)) {}

// Defined here because the header only forward-declares the helpers, and a unique_ptr needs the
// complete type to delete its object.
GameManager::~GameManager() = default;

void GameManager::Start() {
    // A scene without the pause panel (a bare test scene) simply has nothing to bind.
    if (UIManager* ui = UIManager::Instance()) {
        if (ui->pauseBtn) ui->pauseBtn->onClick.AddListener(this, &GameManager::PauseGame);
        if (ui->homeBtn) ui->homeBtn->onClick.AddListener(this, &GameManager::Home);
        if (ui->resumeBtn) ui->resumeBtn->onClick.AddListener(this, &GameManager::ResumeGame);
    }
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->SetMuteState();
        sound->MuteVehicleSound(false);
        sound->PlayGameplayBGSound();
    }
    // Until the stored tutorial flag is 1, Start neither runs the bar nor raises the general
    // guidance step.
    if (PrefManager::IsTutorialCompleted() == 1) {
        StartInstructionBarRoutine();
        if (InstructionManager::onGeneralInstructionNextStep.HasListeners())
            InstructionManager::onGeneralInstructionNextStep.Raise(0, false);
    }
}

void GameManager::Update() { SetCurrentDateAndTime(); }

void GameManager::PauseGame() { pause_->PauseGame(); }
void GameManager::ResumeGame() { pause_->ResumeGame(); }
void GameManager::Home() { pause_->Home(); }

void GameManager::SetCurrentDateAndTime() { clock_->Show(engine::DateTime::Now()); }

// Does not check the busy flag: a call during a running cash fly-up kills that one and sends the
// label off again from its origin.
void GameManager::ShowCashUpdateAnim(bool isCashAdded, int cashAmount, std::function<void()> onCashTransaction) {
    flyUps_->ShowCashUpdateAnim(isCashAdded, cashAmount, onCashTransaction);
}

// A fly-up takes 1.5 s of delay plus 0.9 s of flight, so a second payment within those 2.4 s moves
// its money at once while the label keeps showing the first amount.
void GameManager::MoveCashWithUpdateAnim(bool isCashAdded, int cashAmount, std::function<void()> onCashTransaction) {
    flyUps_->MoveCashWithUpdateAnim(isCashAdded, cashAmount, onCashTransaction);
}

void GameManager::ShowXPUpdateAnim(int /*xpAmount*/, std::function<void()> onXpUpdated) {
    // The label shows a won auction's 10 whatever the amount.
    flyUps_->ShowXPUpdateAnim(std::move(onXpUpdated));
}

void GameManager::SetInstructionBarText(const std::string& textToShow) { instructionBar_->SetText(textToShow); }
void GameManager::StartInstructionBarRoutine() { instructionBar_->Start(); }

void GameManager::SpawnConfettiEffect() { flyUps_->SpawnConfettiEffect(); }
void GameManager::DestroyConfettiEffectDelay(float delayTime) { flyUps_->DestroyConfettiEffectDelay(delayTime); }

void GameManager::SetPawnShopCamActiveSet(bool activeState) { views_->SetPawnShopCamActiveSet(activeState); }
void GameManager::SetVehcicleMinimapHUDStatus(bool isInVehicle) { views_->SetVehcicleMinimapHUDStatus(isInVehicle); }

}  // namespace bidtown
