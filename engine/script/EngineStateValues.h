#pragma once

namespace engine {

/// The engine's own state values: `scene`, `time` (game seconds), `realTime`, `frame`,
/// `timeScale`, `ui.canvases` (active screen canvases, lowest first) and `ui.panels` (panel
/// groups on screen and not faded out, in tree order), `ui.pressed` (buttons a pointer holds,
/// in tree order), `player.position` (metres), `player.yaw` (degrees, -180 to 180) and
/// `player.inVehicle` (the object tagged "Player"; null without one), and the driven vehicle's
/// `vehicle.speed` (km/h), `vehicle.throttle`, `vehicle.brake` and `vehicle.steer` (-1 to 1;
/// null while the player walks).
class EngineStateValues {
public:
    /// Adds them to the StateReader (again is harmless).
    static void Register();
};

}  // namespace engine
