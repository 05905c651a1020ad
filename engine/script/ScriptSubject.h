#pragma once

#include <string>

namespace engine {

class GameObject;
class Transform;
struct Place;

/// What `near` measures from and `warp` moves: the player (the active object tagged
/// "Player"), or the vehicle it drives (its VehicleEnterExit's current vehicle). Scenes need
/// only tag their player; the harness knows no game class.
class ScriptSubject {
public:
    /// The active object tagged "Player", or null.
    static GameObject* Player();
    /// The subject's transform, or null with `why` set (no player in the scene).
    static Transform* Current(std::string& why);
    /// "the player" or "the vehicle 'Truck'", for messages.
    static std::string Describe(const Transform* subject);
    /// Puts the subject at the place, facing its way, at rest (bodies lose their velocity).
    static void MoveTo(Transform* subject, const Place& place);

    static constexpr const char* kPlayerTag = "Player";
};

}  // namespace engine
