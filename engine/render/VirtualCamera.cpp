/*
 * Enabling a view stamps it and appends it to one shared registry, disabling takes it out, and
 * Live() filters that registry, so its result follows the order of enabling.
 */
#include "engine/render/VirtualCamera.h"

#include <algorithm>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
std::uint64_t nextStamp = 1;

/// The live views, so the rig need not search a whole town for them every frame.
std::vector<Ref<VirtualCamera>>& Registry() {
    static std::vector<Ref<VirtualCamera>> views;
    return views;
}

void Forget(const VirtualCamera* view) {
    auto& r = Registry();
    r.erase(std::remove_if(r.begin(), r.end(), [&](const Ref<VirtualCamera>& v) { return !v || v.Get() == view; }), r.end());
}
}  // namespace

void VirtualCamera::OnEnable() {
    activationStamp_ = nextStamp++;
    // Removing first leaves one entry per view and moves a re-enabled one to the end.
    Forget(this);
    Registry().emplace_back(this);
}

void VirtualCamera::OnDisable() { Forget(this); }

std::vector<VirtualCamera*> VirtualCamera::Live() {
    Forget(nullptr);
    std::vector<VirtualCamera*> live;
    for (auto& v : Registry())
        if (v->isActiveAndEnabled()) live.push_back(v.Get());
    return live;
}

Vector3 VirtualCamera::ViewPosition() const { return transform()->position(); }

Quaternion VirtualCamera::ViewRotation() const {
    if (Transform* target = lookAt.Get()) {
        Vector3 d = target->position() - transform()->position();
        // A target at the view's own position gives no direction, so the transform's own rotation
        // is used.
        if (glm::dot(d, d) > 1e-12f) return Math::LookRotation(d);
    }
    return transform()->rotation();
}

}  // namespace engine
