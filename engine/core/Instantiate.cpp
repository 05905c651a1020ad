/*
 * Copies an object tree in two passes: CloneTree duplicates objects and components while a
 * CloneContext records each original beside its copy, then Remap runs once over the finished tree.
 * Copy wraps this with the checks, the rename, scene, parent and placement, and leaves Awake to
 * the very end, so callbacks meet a complete, placed tree. Both Instantiate overloads only choose
 * its arguments.
 */
#include "engine/core/Instantiate.h"

#include "engine/core/CloneContext.h"
#include "engine/core/HierarchyRevision.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/LookupIndex.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Log.h"

namespace engine {

std::unique_ptr<GameObject> Instantiator::CloneTree(const GameObject* original, detail::CloneContext& context) {
    auto copy = std::make_unique<GameObject>(GameObject::Token{}, original->name_);
    // Retag runs before tag_ changes, since it needs the tag the copy was constructed with as well
    // as the new one.
    LookupIndex::Retag(copy.get(), copy->tag_, original->tag_);
    copy->tag_ = original->tag_;
    copy->layer_ = original->layer_;
    copy->activeSelf_ = original->activeSelf_;
    context.Map(original, copy.get());

    std::unique_ptr<Transform> transform = original->transform_->CloneTransform();
    transform->gameObject_ = copy.get();
    copy->transform_ = transform.get();
    context.Map(original->transform_, transform.get());
    // The transform goes in first, ahead of the other components, and the loop below skips it so
    // it isn't copied twice.
    copy->components_.push_back(std::move(transform));

    for (const auto& c : original->components_) {
        if (c.get() == original->transform_) continue;
        std::unique_ptr<Component> cloned = c->cloner_ ? c->cloner_(*c) : nullptr;
        if (!cloned) {
            Log::Error("Component " + c->TypeName() + " on '" + original->name_ + "' cannot be copied; the copy lacks it");
            continue;
        }
        cloned->gameObject_ = copy.get();
        cloned->cloner_ = c->cloner_;
        context.Map(c.get(), cloned.get());
        copy->components_.push_back(std::move(cloned));
    }
    for (const auto& child : original->transform_->children_) {
        if (child->IsDestroyed()) continue;
        copy->transform_->AdoptChild(CloneTree(child.get(), context));
    }
    return copy;
}

GameObject* Instantiator::Copy(const GameObject* original, Transform* parent, bool keepWorldPlacement,
                               const Placement* placement) {
    if (!original || original->IsDestroyed()) {
        Log::Error("Instantiate was given a missing or destroyed object");
        return nullptr;
    }
    if (parent && parent->gameObject()->Dying()) {
        Log::Error("Instantiate was given a destroyed parent for '" + original->name() + "'");
        return nullptr;
    }
    std::unique_ptr<GameObject> copy;
    {
        detail::CloneContext context;
        copy = CloneTree(original, context);
        // Remapping waits for the whole tree: a component near the root may refer to a child that
        // is cloned after it.
        context.Remap();
    }
    GameObject* raw = copy.get();
    // The index finds an entry by the current name_, so the copy leaves it under the old name and
    // returns under the new: "Crate" becomes "Crate(Clone)".
    LookupIndex::RemoveNamed(raw);
    raw->name_ += "(Clone)";
    LookupIndex::AddNamed(raw);
    Scene* scene = parent ? parent->gameObject()->scene() : Scene::CreationTarget();
    raw->Visit([&](GameObject* go) {
        go->scene_ = scene;
        return true;
    });
    const Vector3 worldPos = original->transform()->position();
    const Quaternion worldRot = original->transform()->rotation();
    if (parent) parent->AdoptChild(std::move(copy));
    else scene->roots_.push_back(std::move(copy));
    if (placement) raw->transform()->SetPositionAndRotation(placement->position, placement->rotation);
    else if (keepWorldPlacement) raw->transform()->SetPositionAndRotation(worldPos, worldRot);
    // Active state depends on the ancestors, so it is refreshed only once the copy hangs in its
    // final place.
    raw->Visit([](GameObject* go) {
        go->RefreshActiveInHierarchy();
        return true;
    });
    HierarchyRevision::BumpFor(raw);
    // A scene still being built gets no callbacks here; Lifecycle would refuse to activate its
    // components anyway.
    if (scene->IsLive() && !scene->building_) Lifecycle::Awaken(raw);
    return raw;
}

GameObject* Instantiate(const GameObject* original, Transform* parent, bool keepWorldPlacement) {
    return Instantiator::Copy(original, parent, keepWorldPlacement);
}

GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    Instantiator::Placement placement{position, rotation};
    return Instantiator::Copy(original, parent, false, &placement);
}

}  // namespace engine
