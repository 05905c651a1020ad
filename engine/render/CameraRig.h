#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class VirtualCamera;

/// Sits on the output camera's object and, after every other LateUpdate, hands the output
/// camera to the live virtual camera with the highest priority. A switch cuts at once, or
/// blends over `blendSeconds` of real time.
class CameraRig : public Component {
public:
    /// Seconds of real time a switch takes; 0 (the default) cuts.
    float blendSeconds = 0.0f;

    /// The camera on this object that the rig drives; null when there is none.
    Camera* OutputCamera() const;
    /// The virtual camera in charge now; null when none is live.
    VirtualCamera* ActiveVirtualCamera() const { return active_.Get(); }
    /// The first rig of the loaded scenes, or null.
    static CameraRig* Find();

    /// Applies the choice now (LateUpdate calls it; tests and cuts may too).
    void Refresh();

    void LateUpdate() override;

private:
    Ref<VirtualCamera> active_;
    Vector3 blendFromPosition_{0.0f};
    Quaternion blendFromRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    float blendFromFov_ = 60.0f;
    float blendElapsed_ = 0.0f;
    bool blending_ = false;
};

}  // namespace engine
