#include "engine/render/VirtualCamera.h"

#include "engine/core/Transform.h"

namespace engine {
namespace {
std::uint64_t nextStamp = 1;
}

void VirtualCamera::OnEnable() { activationStamp_ = nextStamp++; }

Vector3 VirtualCamera::ViewPosition() const { return transform()->position(); }

Quaternion VirtualCamera::ViewRotation() const {
    if (Transform* target = lookAt.Get()) {
        Vector3 d = target->position() - transform()->position();
        if (glm::dot(d, d) > 1e-12f) return Math::LookRotation(d);
    }
    return transform()->rotation();
}

}  // namespace engine
