#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

/// Copies `original` with its whole tree into the live scene of `parent` (the active scene
/// without one). Refs inside the tree point at the copies; Awake and OnEnable run for the
/// active copies once the whole tree exists. The copy's root is named "<name>(Clone)".
/// With `keepWorldPlacement` the copy takes the original's world placement, otherwise its
/// local placement under the new parent.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool keepWorldPlacement = false);
/// Copies `original` and places the copy at a world position and rotation.
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

/// Copies the object of a component and returns the copy's matching component.
template <class T>
T* Instantiate(const T* original, Transform* parent = nullptr, bool keepWorldPlacement = false) {
    if (!original) return nullptr;
    const GameObject* source = original->gameObject();
    const auto& comps = source->components();
    std::size_t index = 0;
    while (index < comps.size() && comps[index].get() != original) ++index;
    GameObject* copy = Instantiate(source, parent, keepWorldPlacement);
    if (!copy || index >= copy->components().size()) return nullptr;
    return dynamic_cast<T*>(copy->components()[index].get());
}

/// The copying itself; Instantiate is its front door.
class Instantiator {
public:
    /// World placement given to the copy before its Awake.
    struct Placement {
        Vector3 position;
        Quaternion rotation;
    };
    static GameObject* Copy(const GameObject* original, Transform* parent, bool keepWorldPlacement,
                            const Placement* placement = nullptr);

private:
    static std::unique_ptr<GameObject> CloneTree(const GameObject* original, detail::CloneContext& context);
};

}  // namespace engine
