/*
 * Finds enabled lights by filtering a scene search on each call. Nothing is cached, so Sun builds
 * the whole list before it takes the first directional entry.
 */
#include "engine/render/Light.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

Color Light::ambientColor{0.35f, 0.38f, 0.45f, 1.0f};

Vector3 Light::direction() const { return transform()->forward(); }

Light* Light::Sun() {
    for (Light* l : All())
        if (l->type == LightType::Directional) return l;
    return nullptr;
}

std::vector<Light*> Light::All() {
    std::vector<Light*> found;
    for (Light* l : FindObjectsOfType<Light>())
        if (l->isActiveAndEnabled()) found.push_back(l);
    return found;
}

}  // namespace engine
