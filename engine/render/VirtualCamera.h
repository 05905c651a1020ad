#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Transform;

/// A view the camera rig can take: the rig's output camera copies the pose and field of view
/// of the highest-priority virtual camera that is active and enabled. Activating an object
/// with a virtual camera is how a scene cuts to another view.
class VirtualCamera : public Component {
public:
    /// Higher wins; among equals the one activated last wins. 10 by default.
    int priority = 10;
    /// Vertical field of view given to the output camera, degrees.
    float fieldOfView = 60.0f;
    /// When set, the view turns towards this transform every frame.
    Ref<Transform> lookAt;

    /// World pose the output camera takes from this view.
    Vector3 ViewPosition() const;
    Quaternion ViewRotation() const;

    /// Rises each time the camera becomes live; breaks priority ties.
    std::uint64_t activationStamp() const { return activationStamp_; }

    /// The virtual cameras of active objects, enabled, in the order they became live.
    static std::vector<VirtualCamera*> Live();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t activationStamp_ = 0;
};

}  // namespace engine
