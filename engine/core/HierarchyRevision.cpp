/*
 * Bumps both counters for an interface object, only the structure for others or null.
 */
#include "engine/core/HierarchyRevision.h"

#include "engine/core/GameObject.h"

namespace engine {

void HierarchyRevision::BumpFor(const GameObject* object) {
    if (object && object->transform() && object->transform()->InInterface()) Bump();
    else BumpStructure();
}

}  // namespace engine
