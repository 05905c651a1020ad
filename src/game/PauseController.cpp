/*
 * Moves the game in and out of pause by switching the event panel flag, the HUD, the pause panel
 * and the time scale together. ResumeGame and Home both undo what PauseGame sets; Home also raises
 * the overlay and asks the scene loader for a level.
 */
#include "src/game/PauseController.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "src/audio/SoundManager.h"
#include "src/scenes/SceneLoadManager.h"
#include "src/ui/UIManager.h"

namespace bidtown {

namespace {

void PlayClick() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBtnClickSound();
}

void ShowNavHud(UIManager& ui, bool shown) {
    if (ui.navHudCanvasGO) ui.navHudCanvasGO->SetActive(shown);
}

}  // namespace

void PauseController::PauseGame() {
    UIManager* ui = UIManager::Instance();
    // The instruction bar's run reads this flag too and does not slide in while it is set.
    ui->eventPanelisActive = true;
    ShowNavHud(*ui, false);
    PlayClick();
    engine::Time::SetTimeScale(0.0f);
    ui->pausePanelGO->SetActive(true);
}

void PauseController::ResumeGame() {
    UIManager* ui = UIManager::Instance();
    PlayClick();
    ui->pausePanelGO->SetActive(false);
    engine::Time::SetTimeScale(1.0f);
    ShowNavHud(*ui, true);
    ui->eventPanelisActive = false;
}

void PauseController::Home() {
    UIManager* ui = UIManager::Instance();
    PlayClick();
    ui->pausePanelGO->SetActive(false);
    ui->overlayGO->SetActive(true);
    ShowNavHud(*ui, true);
    ui->eventPanelisActive = false;
    // Restored before the loader is looked up, so time runs again even on the early return.
    engine::Time::SetTimeScale(1.0f);
    SceneLoadManager* loader = SceneLoadManager::Instance();
    if (!loader) {
        engine::Log::Warning("Home: no scene loader in the scene");
        return;
    }
    loader->SetIsLevelRestarting(false);
    loader->LoadLevel(true, false, false, 1);
}

}  // namespace bidtown
