#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace bidtown {

class UIManager;

/// A panel's back button: closes it, brings the navigation HUD back, and after the area
/// selection panel moves the guidance on (the tutorial by one step, or the general
/// instructions to the step that fits where the player is).
class PanelBackButton {
public:
    /// Which guidance event the back button raises, with what, and its log line.
    struct Guidance {
        enum class Event { Tutorial, GeneralInstructions };
        Event event = Event::GeneralInstructions;
        int step = 0;
        bool increaseStep = false;
        /// Empty for none.
        std::string logLine;
        bool logBeforeStep = false;
    };

    /// The step for the player's state: the tutorial's next step while it runs; afterwards by
    /// vehicle, the chosen area and whether it was reached.
    static Guidance GuidanceFor(bool tutorialCompleted, bool isOutsideVehicle, bool isAuctionSelected,
                                bool reachedAuctionArea);

    explicit PanelBackButton(UIManager& hub) : hub_(hub) {}

    /// Closes `panelToClose` and opens `panelToOpen` (may be null).
    void BackBtn(engine::GameObject* panelToClose, engine::GameObject* panelToOpen);

private:
    static void Advance(const Guidance& guidance);

    UIManager& hub_;
};

}  // namespace bidtown
