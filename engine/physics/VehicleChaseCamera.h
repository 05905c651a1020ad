#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

/// Moves its object (the vehicle camera rig) behind and above `target`, easing towards that
/// place and looking at the target, after everything else has moved this frame.
class VehicleChaseCamera : public Component {
public:
    Ref<Transform> target;
    /// Behind the target, metres.
    float distance = 6.5f;
    /// Above the target, metres.
    float height = 2.5f;
    /// Point looked at, metres above the target.
    float lookHeight = 1.0f;
    /// How quickly it closes the gap to its place, per second.
    float followRate = 6.0f;
    /// How quickly it turns to face the target, per second.
    float turnRate = 8.0f;

    /// Puts the camera at its place at once (on entering the vehicle).
    void Snap();
    void LateUpdate() override;

private:
    Vector3 DesiredPosition() const;
};

}  // namespace engine
