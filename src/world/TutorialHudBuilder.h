#pragma once

namespace engine {
class GameObject;
}

namespace bidtown {

class TutorialManager;
struct InstructionTexts;

/// The tutorial's interface: the overlay template (dimmer, picture copy, hand), the tutorial's
/// own stick, the look hint and the closing screen with its continue button, on a canvas of
/// their own between the HUD and the event panels (the closing screen on one above them all).
/// Sets the tutorial's references to them; they all start hidden.
class TutorialHudBuilder {
public:
    TutorialHudBuilder() = delete;

    /// The tutorial's canvas draws over the HUD and under the event panels.
    static constexpr int kTutorialSorting = 15;
    /// The closing screen draws over every panel.
    static constexpr int kClosingScreenSorting = 30;

    /// `player` is the walking player, whose movement the tutorial's stick drives.
    static void Build(TutorialManager& tutorial, const InstructionTexts& texts, engine::GameObject* player);
    /// The overlay template (copied over each control the tutorial points at).
    static engine::GameObject* BuildFaderTemplate();
};

}  // namespace bidtown
