#include "src/ui/UIManager.h"

#include "engine/ui/Button.h"
#include "engine/ui/NavigationHUD.h"
#include "src/ui/HudControlModes.h"
#include "src/ui/PanelBackButton.h"

namespace bidtown {

UIManager::UIManager()
    : controls_(std::make_unique<HudControlModes>(*this)), backButton_(std::make_unique<PanelBackButton>(*this)) {}

UIManager::~UIManager() = default;

engine::Button* UIManager::InteractBtn() const { return interactBtnGO ? interactBtnGO->GetComponent<engine::Button>() : nullptr; }

void UIManager::Awake() { OnPlayerEnteredVehicle.Add(this, &UIManager::SwitchAndSetUIControlsActiveState); }

void UIManager::Start() {
    if (engine::NavigationHUD* nav = engine::NavigationHUD::Instance()) navHudCanvasGO = nav->canvasObject();
    OnPlayerVehicleInteraction.Add(this, &UIManager::SetInteractActiveState);
    // The area panel arrives with its own builder; until then a scene may have none.
    if (auctionSelectionPanelBackBtn)
        auctionSelectionPanelBackBtn->onClick.AddListener(this, [this] { BackBtn(auctionSelectionPanel.Get(), nullptr); });
}

void UIManager::OnDestroy() {
    OnPlayerEnteredVehicle.Remove(this, &UIManager::SwitchAndSetUIControlsActiveState);
    OnPlayerVehicleInteraction.Remove(this, &UIManager::SetInteractActiveState);
}

void UIManager::SwitchAndSetUIControlsActiveState(bool isInVehicle) { controls_->SwitchAndSetUIControlsActiveState(isInVehicle); }
void UIManager::SetInteractActiveState(bool isInteracting) { controls_->SetInteractActiveState(isInteracting); }
void UIManager::SetInteractionHandActiveState(bool isActive) { controls_->SetInteractionHandActiveState(isActive); }
void UIManager::SetInstructionBarCvGStatus(int activeStatus) { controls_->SetInstructionBarCvGStatus(activeStatus); }
void UIManager::DeactivateOherActiveUI() { controls_->DeactivateOherActiveUI(); }

void UIManager::BackBtn(engine::GameObject* panelToClose, engine::GameObject* panelToOpen) {
    backButton_->BackBtn(panelToClose, panelToOpen);
}

}  // namespace bidtown
