#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace bidtown {

/// Touch look: a finger dragged over the look zone turns the player's body left and right
/// and tilts the camera up and down. The scene binds the look zone's press, drag and release
/// to OnLookPress, OnLookDrag and OnLookRelease.
class CameraLook : public engine::Component {
public:
    /// The body that turns left and right.
    engine::Ref<engine::Transform> player;
    /// The camera (its holder) that tilts.
    engine::Ref<engine::Transform> vCam;
    /// Degrees per pixel per second of the drag; replaced at start by the stored sensitivity.
    float rotationSpeed = 1.5f;
    /// Current tilt in degrees; positive looks down.
    float verticalRotation = 0.0f;
    /// Degrees; 60.
    float upwardRotationLimit = 60.0f;
    /// Degrees; 60.
    float downwardRotationLimit = 60.0f;
    /// A finger is down on the look zone.
    bool isDragging = false;

    /// The look-down limit while an item is carried, degrees; 0 (none) by default. Above 0 it
    /// replaces downwardRotationLimit.
    float PickedDownwardRotationLimit() const { return pickedDownwardRotationLimit; }
    void SetPickedDownwardRotationLimit(float degrees) { pickedDownwardRotationLimit = degrees; }

    void OnLookPress();
    /// `delta`: the finger's movement since its last event, in screen pixels.
    void OnLookDrag(engine::Vector2 delta);
    void OnLookRelease();

    void Start() override;

private:
    void ReportFirstLook(float yaw);

    float pickedDownwardRotationLimit = 0.0f;
};

}  // namespace bidtown
