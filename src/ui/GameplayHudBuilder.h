#pragma once

namespace bidtown {

class UIManager;

/// Lays out the gameplay HUD in the theme and sets every HUD field of the interface hub:
/// walking controls (stick bottom left, look zone on the right half, crosshair and hand in the
/// middle), driving buttons (steering bottom left, pedals bottom right), the common read-outs
/// and buttons, the interact button, the instruction bar, the two fly-up labels and the pause
/// panel; plus the navigation HUD's canvas with its minimap and compass placed to fit. Each
/// element's object is named after its field. The player starts on foot, so the driving
/// controls start hidden, as do the pause panel, the loading overlay, the hand, the interact
/// button, the alert icon and the XP fly-up; the instruction bar waits out of view. The event
/// panels are laid out by their own builders.
class GameplayHudBuilder {
public:
    /// The pause button's side, top right; the cash pill stands left of it. Reference pixels.
    static constexpr float kPauseSide = 100.0f;

    /// Builds the HUD's canvases at the scene's root and fills `hub`'s HUD fields. The desktop
    /// keys are bound to the new buttons (E interact, Escape pause, arrows and WASD drive).
    static void Build(UIManager& hub);
};

}  // namespace bidtown
