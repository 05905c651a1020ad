/*
 * Each refresh picks one live virtual camera and copies its pose and field of view onto the camera
 * beside the rig. Refresh chooses, notes a switch, then writes the output; the blend's start and
 * clock stay in fields between calls.
 */
#include "engine/render/CameraRig.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/time/Time.h"

namespace engine {

Camera* CameraRig::OutputCamera() const { return GetComponent<Camera>(); }

CameraRig* CameraRig::Find() { return FindObjectOfType<CameraRig>(); }

void CameraRig::LateUpdate() { Refresh(); }

void CameraRig::Refresh() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : VirtualCamera::Live()) {
        // Equal priorities go to the higher activation stamp: with stamps 4 and 7 the second view
        // wins, whatever the list order.
        if (!best || v->priority > best->priority ||
            (v->priority == best->priority && v->activationStamp() > best->activationStamp()))
            best = v;
    }
    Camera* output = OutputCamera();
    if (!best || !output) {
        // With no live view the output keeps its last pose, and the next view to come up cuts,
        // since there is nothing to blend from.
        active_ = best;
        return;
    }
    Transform* out = output->transform();
    if (best != active_.Get()) {
        // Only a switch between two views blends; the first view is taken at once.
        blending_ = active_ && blendSeconds > 0.0f;
        // The start is the output's current pose, not the old view's, so a switch in mid-blend
        // carries on without a jump.
        blendFromPosition_ = out->position();
        blendFromRotation_ = out->rotation();
        blendFromFov_ = output->fieldOfView;
        blendElapsed_ = 0.0f;
        active_ = best;
    }
    Vector3 position = best->ViewPosition();
    Quaternion rotation = best->ViewRotation();
    float fov = best->fieldOfView;
    if (blending_) {
        blendElapsed_ += Time::unscaledDeltaTime();
        float t = std::clamp(blendElapsed_ / blendSeconds, 0.0f, 1.0f);
        // Smoothstep eases both ends: 0.25 becomes 0.15625, while 0, 0.5 and 1 stay put.
        t = t * t * (3.0f - 2.0f * t);
        position = glm::mix(blendFromPosition_, position, t);
        rotation = glm::slerp(blendFromRotation_, rotation, t);
        fov = Math::Lerp(blendFromFov_, fov, t);
        if (t >= 1.0f) blending_ = false;
    }
    out->SetPositionAndRotation(position, rotation);
    output->fieldOfView = fov;
}

}  // namespace engine
