/*
 * Builds, changes, searches and tears down the nodes of the scene tree. Create links a node to its
 * transform, scene and owner before it works out the cached active flag, and only then lets
 * Lifecycle wake it; Attach likewise links a component before activating it. Tag lookups ask
 * LookupIndex first and fall back to walking the loaded scenes, while activation and destruction
 * are handed to Lifecycle.
 */
#include "engine/core/GameObject.h"

#include "engine/core/HierarchyRevision.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Log.h"

namespace engine {

GameObject::GameObject(Token, std::string name) : name_(std::move(name)) { LookupIndex::AddNamed(this); }

GameObject::~GameObject() {
    LookupIndex::Retag(this, tag_, "Untagged");
    LookupIndex::RemoveNamed(this);
    // Children first, then the components; the transform goes last since others read it.
    if (transform_) transform_->children_.clear();
    while (components_.size() > 1) components_.pop_back();
    // Create put the transform in first, so it is the one entry the loop leaves.
    components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Create(std::move(name), parent, std::make_unique<Transform>());
}

GameObject* GameObject::Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    auto object = std::make_unique<GameObject>(Token{}, std::move(name));
    GameObject* raw = object.get();
    raw->transform_ = transform.get();
    transform->gameObject_ = raw;
    raw->components_.push_back(std::move(transform));
    // A child joins its parent's scene, even when another scene is the creation target.
    Scene* scene = parent ? parent->gameObject()->scene() : Scene::CreationTarget();
    raw->scene_ = scene;
    if (parent) {
        parent->AdoptChild(std::move(object));
    } else {
        scene->roots_.push_back(std::move(object));
    }
    // Must follow the adoption, because it reads the parent through the transform.
    raw->RefreshActiveInHierarchy();
    HierarchyRevision::BumpFor(raw);
    if (parent && parent->gameObject()->Dying()) {
        // Hand back a dead object rather than null, so the caller's next lines stay harmless.
        Log::Error("'" + raw->name_ + "' was created under '" + parent->name() + "', which is destroyed; it goes too");
        Lifecycle::DestroyObject(raw);
        return raw;
    }
    // While the scene is being built or isn't live, the object is only linked in and nothing wakes
    // here.
    if (raw->activeInHierarchy_ && scene->IsLive() && !scene->building_) Lifecycle::Awaken(raw);
    return raw;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("Layer " + std::to_string(layer) + " is outside 0..31; '" + name_ + "' keeps layer " +
                   std::to_string(layer_));
        return;
    }
    layer_ = layer;
    HierarchyRevision::BumpFor(this);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || IsDestroyed()) return;
    activeSelf_ = active;
    Lifecycle::ApplyActiveChange(this);
}

// Reads just the parent's cached flag, so after a change higher up, parents must be refreshed
// before their children. An object with its own flag set under an inactive parent comes out
// inactive.
void GameObject::RefreshActiveInHierarchy() {
    GameObject* parent = ParentObject();
    activeInHierarchy_ = activeSelf_ && (!parent || parent->activeInHierarchy_);
}

std::size_t GameObject::ChildObjectCount() const { return transform_->children_.size(); }
GameObject* GameObject::ChildObject(std::size_t index) const { return transform_->children_[index].get(); }
GameObject* GameObject::ParentObject() const {
    return transform_->parent_ ? transform_->parent_->gameObject() : nullptr;
}

Component* GameObject::Attach(std::unique_ptr<Component> component,
                              std::unique_ptr<Component> (*cloner)(const Component&)) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    // Kept because AddComponent knows the concrete class, which a later copy through a Component
    // reference could not recover by itself.
    raw->cloner_ = cloner;
    components_.push_back(std::move(component));
    // The object still takes ownership, so the returned pointer doesn't dangle at once, but the
    // component's handle is released and it is not activated.
    if (Dying()) {
        raw->ReleaseHandle();
        return raw;
    }
    if (activeInHierarchy_ && scene_ && scene_->IsLive() && !scene_->building_) Lifecycle::Activate(raw);
    return raw;
}

namespace detail {
void VisitLoadedRoots(const std::function<bool(GameObject*)>& visit) {
    for (Scene* scene : SceneManager::LoadedScenes())
        for (GameObject* root : scene->GetRootGameObjects())
            if (!visit(root)) return;
}
}  // namespace detail

namespace {
/// Active objects of the loaded scenes that satisfy `match`, in tree order; stops at the first
/// when `firstOnly`.
template <class Match>
std::vector<GameObject*> FindActive(Match&& match, bool firstOnly) {
    std::vector<GameObject*> found;
    detail::VisitLoadedRoots([&](GameObject* root) {
        root->Visit([&](GameObject* go) {
            if (match(go)) found.push_back(go);
            // This ends the walk within one root; the same test below ends the walk over the
            // remaining roots.
            return !(firstOnly && !found.empty());
        }, false);
        return !(firstOnly && !found.empty());
    });
    return found;
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    auto found = FindActive([&](GameObject* go) { return go->name_ == name; }, true);
    return found.empty() ? nullptr : found.front();
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    std::vector<GameObject*> indexed;
    // True means the index could answer, and then an empty list is final; the tree is walked only
    // on false.
    if (LookupIndex::Tagged(tag, true, indexed)) return indexed.empty() ? nullptr : indexed.front();
    auto found = FindActive([&](GameObject* go) { return go->tag_ == tag; }, true);
    return found.empty() ? nullptr : found.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> indexed;
    if (LookupIndex::Tagged(tag, false, indexed)) return indexed;
    return FindActive([&](GameObject* go) { return go->tag_ == tag; }, false);
}

// Null and already destroyed objects are ignored, and a zero or negative delay goes to Lifecycle
// at once instead of being queued.
void Destroy(Object* object, float delaySeconds) {
    if (!object || object->IsDestroyed()) return;
    if (delaySeconds > 0.0f) {
        Lifecycle::DestroyLater(object, delaySeconds);
    } else if (auto* go = dynamic_cast<GameObject*>(object)) {
        Lifecycle::DestroyObject(go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        Lifecycle::DestroyComponent(c);
    }
}

}  // namespace engine
