/*
 * Creates the player's object tree and cameras, and separately the figure shown when the player is
 * seen from outside. BuildPlayer comes first and returns a partly filled result; BuildOutputCamera
 * then completes that same result and reads the walking view from it. Layers divide the drawing:
 * the output camera skips held items and the player's own body, and a second camera draws the held
 * items. Controls and vehicle layers are added afterwards by PlayerControlsWiring.
 */
#include "src/world/PlayerRigBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/VehicleController.h"
#include "engine/physics/VehicleEnterExit.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/render/VirtualCamera.h"
#include "src/core/GameLayers.h"
#include "src/core/GameTags.h"
#include "src/world/WorldKit.h"

namespace bidtown {

using namespace engine;

namespace {

const Color kShirt = WorldKit::Rgb(46, 120, 200);
const Color kSkin = WorldKit::Rgb(230, 186, 150);
const Color kJeans = WorldKit::Rgb(52, 62, 92);

/// A simple figure: legs, a torso and a head, standing on the object's origin.
void BuildFigure(Transform* parent) {
    // The capsule is two units tall at scale one, so 0.42 gives a torso from 0.73 to 1.57, where
    // the head begins. The legs, 0 to 0.9, run up into it.
    WorldKit::Primitive(PrimitiveType::Capsule, "Torso", parent, {0.0f, 1.15f, 0.0f}, {0.56f, 0.42f, 0.36f}, kShirt);
    WorldKit::Primitive(PrimitiveType::Sphere, "Head", parent, {0.0f, 1.72f, 0.0f}, Vector3(0.3f), kSkin);
    for (float side : {-1.0f, 1.0f})
        WorldKit::Primitive(PrimitiveType::Capsule, "Leg", parent, {side * 0.13f, 0.45f, 0.0f}, {0.2f, 0.45f, 0.22f}, kJeans);
}

}  // namespace

PlayerRigResult PlayerRigBuilder::BuildPlayer(Vector3 ground, float yaw) {
    PlayerRigResult rig;
    GameObject* player = WorldKit::Node("Player", nullptr, ground, {0.0f, yaw, 0.0f});
    player->SetTag(GameTags::kPlayer);
    auto* mover = player->AddComponent<CharacterController>();
    mover->height = 1.8f;
    mover->radius = 0.35f;
    // Half the height, so the capsule's bottom is at the player's origin, on the ground. Change
    // the two together.
    mover->center = {0.0f, 0.9f, 0.0f};
    rig.player = player;

    // The holder is kept apart from the view below it because CameraLook and the hands are given
    // the holder. It has to stay the player's first child, as the body is counted as the second.
    rig.cameraHolder = WorldKit::Node("PlayerCameraRoot", player->transform(), {0.0f, kEyeHeight, 0.0f});
    rig.walkingView = WorldKit::Node("WalkingView", rig.cameraHolder->transform());
    rig.walkingView->AddComponent<VirtualCamera>()->fieldOfView = 65.0f;
    // Second child: the body, hidden while the character model stands in for it.
    WorldKit::Primitive(PrimitiveType::Capsule, "PlayerBody", player->transform(), {0.0f, 0.9f, 0.0f}, {0.6f, 0.9f, 0.6f},
                        kShirt);

    // Only the eye and the walking camera are set here; the vehicle layers and walking controls
    // stay unset until WirePlayer.
    rig.vehicleEnterExit = player->AddComponent<VehicleEnterExit>();
    rig.vehicleEnterExit->eye = rig.cameraHolder->transform();
    rig.vehicleEnterExit->walkingCamera = rig.walkingView;
    return rig;
}

void PlayerRigBuilder::BuildOutputCamera(PlayerRigResult& rig) {
    GameObject* output = GameObject::Create("Main Camera");
    output->SetTag(GameTags::kMainCamera);
    rig.outputCamera = output->AddComponent<Camera>();
    rig.outputCamera->fieldOfView = 65.0f;
    rig.outputCamera->nearClipPlane = 0.1f;
    rig.outputCamera->farClipPlane = 900.0f;
    // Held items are left to the camera below. The own body is left out so that it does not block
    // a view placed inside or just behind it.
    rig.outputCamera->cullingMask = ~(GameLayers::Bit(GameLayers::kHeldItem) | GameLayers::Bit(GameLayers::kOwnBody));
    rig.rig = output->AddComponent<CameraRig>();
    // Start where the walking view is, so the first frame needs no cut.
    output->transform()->SetPositionAndRotation(rig.walkingView->transform()->position(), rig.walkingView->transform()->rotation());

    // A child of the output camera, so it follows every move and cut without code of its own.
    GameObject* held = GameObject::Create("HeldItemCamera", output->transform());
    rig.heldItemCamera = held->AddComponent<Camera>();
    // Copied once, so the held item matches the world's perspective at the start; a later change
    // to the output camera's angle does not reach it.
    rig.heldItemCamera->fieldOfView = rig.outputCamera->fieldOfView;
    rig.heldItemCamera->nearClipPlane = 0.05f;
    rig.heldItemCamera->depth = 1.0f;
    // Drawn after the world with the depth cleared but the colours kept, so a held item shows over
    // nearby walls instead of sinking into them.
    rig.heldItemCamera->clearFlags = CameraClear::DepthOnly;
    rig.heldItemCamera->cullingMask = GameLayers::Bit(GameLayers::kHeldItem);
    rig.confettiSpawnPoint = WorldKit::Node("ConfettiSpawnPoint", output->transform(), {0.0f, 0.8f, 3.0f});
}

GameObject* PlayerRigBuilder::BuildCharacterModelTemplate() {
    return WorldKit::Template("PlayerCharacterModel", [](GameObject* root) {
        GameObject* body = WorldKit::Node("Body", root->transform());
        BuildFigure(body->transform());
        body->SetLayer(GameLayers::kOwnBody);
        // A flat loop is enough because BuildFigure puts its parts directly under the body. A part
        // nested deeper would keep its layer and show up in the player's camera.
        for (int i = 0; i < body->transform()->childCount(); ++i)
            body->transform()->GetChild(i)->gameObject()->SetLayer(GameLayers::kOwnBody);
        // Just behind the head, looking past it: the player's camera leaves the body out. The
        // bidding zoom moves the mount in and out.
        GameObject* mount = WorldKit::Node("BidCamMount", root->transform(), {0.0f, 1.52f, -1.22f}, {8.0f, 0.0f, 0.0f});
        auto* view = mount->AddComponent<VirtualCamera>();
        // Below the 20 of the pawn shop's selling view.
        view->priority = 15;
        view->fieldOfView = 60.0f;
    });
}

}  // namespace bidtown
