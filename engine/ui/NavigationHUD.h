#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/core/Transform.h"

namespace engine {

class NavigationMarker;

/// The navigation HUD on its canvas object: a minimap around the player and a compass strip,
/// computed from the player's position and the camera's heading for the window to draw.
class NavigationHUD : public Singleton<NavigationHUD> {
public:
    /// The camera whose heading turns the minimap and the compass (the player transform's
    /// when empty), and the transform at the minimap's centre. Switched when the player gets
    /// in or out of the vehicle.
    Ref<Transform> playerCamera;
    Ref<Transform> playerTransform;
    void SetPlayerCamera(Transform* camera) { playerCamera = camera; }
    void SetPlayerTransform(Transform* player) { playerTransform = player; }

    /// World metres from the minimap's centre to its edge; 80 by default.
    float minimapRadius = 80.0f;
    /// The map turns with the player (heading up); false keeps +Z up.
    bool minimapRotates = true;
    /// Degrees of heading the compass strip shows; 180 by default.
    float compassFieldOfView = 180.0f;

    /// The scene object of the HUD's canvas (shown and hidden by modal panels).
    GameObject* canvasObject() const { return gameObject(); }

    /// Degrees clockwise from +Z (seen from above) that the camera faces, in [0, 360).
    float Heading() const;

    struct MinimapBlip {
        NavigationMarker* marker = nullptr;
        /// From the map's centre, in map radii, up being ahead of the player; length up to 1.
        Vector2 offset{0.0f};
        float distance = 0.0f;
        /// Beyond the radius and pinned to the rim.
        bool onEdge = false;
    };
    /// Visible markers not hidden from the minimap; empty without a player transform.
    std::vector<MinimapBlip> Minimap() const;

    struct CompassMark {
        NavigationMarker* marker = nullptr;
        /// Degrees from the heading, -180..180, positive to the right.
        float bearing = 0.0f;
        float distance = 0.0f;
        /// Within the compass's field of view.
        bool inView = false;
    };
    std::vector<CompassMark> Compass() const;

private:
    Transform* HeadingSource() const;
};

}  // namespace engine
