#pragma once

namespace bidtown {

/// The director's and the HUD hub's running state as script state values: `clock.date` and
/// `clock.time` (the HUD's texts), `paused` (the pause panel is up), `instructionBar.height`
/// (its anchored height: 177 away, -31 in) and `instructionBar.text`, `eventPanelActive`,
/// `cashFlyUpRunning` and `controls` ("walking" or "driving", from the shown control set);
/// each null while its manager is absent.
class DirectorStateValues {
public:
    static void Register();
};

}  // namespace bidtown
