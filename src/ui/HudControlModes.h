#pragma once

namespace bidtown {

class UIManager;

/// The hub's control sets: walking or driving controls with the matching camera, minimap
/// player and engine sound; the vehicle interact button; the hand or the crosshair dot; and
/// the walking controls put away for an auction.
class HudControlModes {
public:
    explicit HudControlModes(UIManager& hub) : hub_(hub) {}

    /// Ignored while the director's waitTimeForVehicleUse is below 1.
    void SwitchAndSetUIControlsActiveState(bool isInVehicle);
    /// Offered only while no item is held (the director's cannotEnterVehicle).
    void SetInteractActiveState(bool isInteracting);
    void SetInteractionHandActiveState(bool isActive);
    void SetExtraButtonsShown(bool shown);
    void SetInstructionBarCvGStatus(int activeStatus);
    void DeactivateOherActiveUI();

private:
    void SetWalkingControlsShown(bool shown);

    UIManager& hub_;
};

}  // namespace bidtown
