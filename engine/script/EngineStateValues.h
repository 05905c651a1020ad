#pragma once

namespace engine {

/// The engine's own state values: `scene`, `time` (game seconds), `realTime`, `frame`,
/// `timeScale`, `ui.canvases` (active screen canvases, lowest first) and `ui.panels` (panel
/// groups on screen and not faded out, in tree order), `player.position` (metres) and
/// `player.inVehicle` (the object tagged "Player"; null without one).
class EngineStateValues {
public:
    /// Adds them to the StateReader (again is harmless).
    static void Register();
};

}  // namespace engine
