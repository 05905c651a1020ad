#include "engine/physics/VehicleChaseCamera.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace engine {

Vector3 VehicleChaseCamera::DesiredPosition() const {
    // Follow the heading on the ground only, so the camera does not swing with every bump.
    Vector3 back = -target->forward();
    back.y = 0.0f;
    if (glm::length(back) < 1e-4f) back = -Math::Forward;
    back = glm::normalize(back);
    return target->position() + back * distance + Vector3(0.0f, height, 0.0f);
}

void VehicleChaseCamera::Snap() {
    if (!target) return;
    Vector3 at = DesiredPosition();
    transform()->SetPositionAndRotation(at, Math::LookRotation(target->position() + Vector3(0, lookHeight, 0) - at));
}

void VehicleChaseCamera::LateUpdate() {
    if (!target) return;
    const float dt = Time::deltaTime();
    if (dt <= 0.0f) return;
    // Frame-rate independent easing: the same share of the gap closes per second.
    const float move = 1.0f - std::exp(-followRate * dt);
    const float turn = 1.0f - std::exp(-turnRate * dt);
    Vector3 pos = transform()->position();
    pos += (DesiredPosition() - pos) * move;
    Quaternion look = Math::LookRotation(target->position() + Vector3(0, lookHeight, 0) - pos);
    Quaternion rot = glm::slerp(transform()->rotation(), look, turn);
    if (Math::IsFinite(pos) && Math::IsFinite(rot)) transform()->SetPositionAndRotation(pos, glm::normalize(rot));
}

}  // namespace engine
