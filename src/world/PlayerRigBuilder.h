#pragma once

#include "engine/core/Math.h"

namespace engine {
class Camera;
class CameraRig;
class GameObject;
class VehicleEnterExit;
}  // namespace engine

namespace bidtown {

/// The walking player and the cameras, as the builder made them.
struct PlayerRigResult {
    engine::GameObject* player = nullptr;
    /// The camera holder at eye height (first child of the player).
    engine::GameObject* cameraHolder = nullptr;
    /// The walking view on the camera holder.
    engine::GameObject* walkingView = nullptr;
    /// The camera the player sees through; its rig takes the live view.
    engine::Camera* outputCamera = nullptr;
    engine::CameraRig* rig = nullptr;
    /// A child of the output camera drawing only the held item's layer, over the scene.
    engine::Camera* heldItemCamera = nullptr;
    engine::VehicleEnterExit* vehicleEnterExit = nullptr;
    /// In front of the view, where confetti bursts.
    engine::GameObject* confettiSpawnPoint = nullptr;
};

/// The walking player (a capsule mover tagged "Player" with its camera holder first and its
/// body second), the output camera with its rig and the held-item camera over it, and the
/// template of the character model shown while bidding.
class PlayerRigBuilder {
public:
    PlayerRigBuilder() = delete;

    /// Eye height over the player's feet, metres.
    static constexpr float kEyeHeight = 1.62f;

    /// Builds the player standing at `ground` facing `yaw`. Build the output camera last of
    /// the scene's roots, so its rig runs after every view has moved.
    static PlayerRigResult BuildPlayer(engine::Vector3 ground, float yaw);
    static void BuildOutputCamera(PlayerRigResult& rig);
    /// The character model template: its body first, the bidding camera's mount second.
    static engine::GameObject* BuildCharacterModelTemplate();
};

}  // namespace bidtown
