#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/HierarchyRevision.h"
#include "engine/core/LookupIndex.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class Transform;
class Scene;

/// A node of a scene: name, tag, layer, active flag, a Transform and components.
/// Objects are owned by their parent's transform (or by their scene, at the root).
class GameObject : public Object {
public:
    /// Creates an object in the scene that is being built (the active scene at run time), under
    /// `parent` when given.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    /// The same with a transform of a derived kind (such as the interface's RectTransform).
    static GameObject* Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    /// Renaming counts as a change of the tree, as lookups by name depend on it.
    void SetName(std::string name) {
        LookupIndex::RemoveNamed(this);
        name_ = std::move(name);
        LookupIndex::AddNamed(this);
        HierarchyRevision::Bump();
    }
    /// "Untagged" unless set.
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) {
        LookupIndex::Retag(this, tag_, tag);
        tag_ = std::move(tag);
        HierarchyRevision::Bump();
    }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    /// 0 to 31; anything else is refused with an error line.
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    /// Active itself and every ancestor active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    template <class T, class... Args> T* AddComponent(Args&&... args);
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    /// Searches this object and its descendants in tree order.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// Searches this object and its ancestors.
    template <class T> T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// First active object of the loaded scenes with that name, in tree order.
    static GameObject* Find(std::string_view name);
    /// First active object of the loaded scenes with that tag, in tree order.
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    /// Visits this object and its descendants in tree order; `includeInactive` false skips
    /// inactive subtrees. Return false from `visit` to stop.
    template <class F> bool Visit(F&& visit, bool includeInactive = true) const;

private:
    friend class Transform;
    friend class Scene;
    friend class Lifecycle;
    friend class Instantiator;
    friend class SceneManager;
    friend class LookupIndex;
    struct Token {};

public:
    GameObject(Token, std::string name);

private:
    Component* Attach(std::unique_ptr<Component> component, std::unique_ptr<Component> (*cloner)(const Component&));
    void RefreshActiveInHierarchy();
    /// Destroyed, or inside Destroy's callbacks: nothing new may come alive on it.
    bool Dying() const { return destroying_ || IsDestroyed(); }
    std::size_t ChildObjectCount() const;
    GameObject* ChildObject(std::size_t index) const;
    GameObject* ParentObject() const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T> T* FindObjectOfType();
template <class T> std::vector<T*> FindObjectsOfType();

}  // namespace engine

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

namespace detail {
template <class T>
std::unique_ptr<Component> CloneComponent(const Component& c) {
    if constexpr (std::is_copy_constructible_v<T>) {
        return std::make_unique<T>(static_cast<const T&>(c));
    } else {
        return nullptr;
    }
}
void VisitLoadedRoots(const std::function<bool(GameObject*)>& visit);

/// The number LookupIndex keeps the components of class T under.
template <class T> int ClassIdOf() {
    static const int id = LookupIndex::NewClassId();
    return id;
}
template <class T> bool IsA(const Component* c) { return dynamic_cast<const T*>(c) != nullptr; }
/// Transforms are made without AddComponent, so the index holds none: searches that could
/// return one walk the tree.
template <class T> constexpr bool kIndexed = !std::is_base_of_v<T, Transform> && !std::is_base_of_v<Transform, T>;

/// Bits of the per-frame calls a component class overrides: 1 FixedUpdate, 2 Update,
/// 4 LateUpdate. One it cannot see from here (not public) counts as overridden.
template <class T>
constexpr unsigned char FrameCallsOf() {
    using Plain = void (Component::*)();
    unsigned char bits = 0;
    if constexpr (requires { &T::FixedUpdate; }) bits |= std::is_same_v<decltype(&T::FixedUpdate), Plain> ? 0 : 1;
    else bits |= 1;
    if constexpr (requires { &T::Update; }) bits |= std::is_same_v<decltype(&T::Update), Plain> ? 0 : 2;
    else bits |= 2;
    if constexpr (requires { &T::LateUpdate; }) bits |= std::is_same_v<decltype(&T::LateUpdate), Plain> ? 0 : 4;
    else bits |= 4;
    return bits;
}
}  // namespace detail

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
    static_assert(!std::is_base_of_v<Transform, T>, "an object has exactly one transform");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    raw->frameCalls_ = detail::FrameCallsOf<T>();
    raw->classId_ = detail::ClassIdOf<T>();
    LookupIndex::Add(raw);
    Attach(std::move(component), &detail::CloneComponent<T>);
    return raw;
}

template <class T> T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    return found;
}

template <class F> bool GameObject::Visit(F&& visit, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!visit(const_cast<GameObject*>(this))) return false;
    for (std::size_t i = 0; i < ChildObjectCount(); ++i)
        if (!ChildObject(i)->Visit(visit, includeInactive)) return false;
    return true;
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    Visit([&](GameObject* go) {
        found = go->GetComponent<T>();
        return found == nullptr;
    }, includeInactive);
    return found;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    Visit([&](GameObject* go) {
        for (T* t : go->GetComponents<T>()) found.push_back(t);
        return true;
    }, includeInactive);
    return found;
}

template <class T> T* GameObject::GetComponentInParent() const {
    for (const GameObject* go = this; go; go = go->ParentObject())
        if (T* found = go->GetComponent<T>()) return found;
    return nullptr;
}

template <class T> T* FindObjectOfType() {
    if constexpr (detail::kIndexed<T>) {
        static std::vector<signed char> verdicts;
        std::vector<GameObject*> holders;
        if (LookupIndex::Holding(&detail::IsA<T>, verdicts, holders)) {
            // A component destroyed this frame is gone from its object but not yet from the index.
            for (GameObject* go : holders)
                if (T* t = go->GetComponent<T>()) return t;
            return nullptr;
        }
    }
    T* found = nullptr;
    detail::VisitLoadedRoots([&](GameObject* root) {
        root->Visit([&](GameObject* go) {
            found = go->GetComponent<T>();
            return found == nullptr;
        }, false);
        return found == nullptr;
    });
    return found;
}

template <class T> std::vector<T*> FindObjectsOfType() {
    std::vector<T*> found;
    if constexpr (detail::kIndexed<T>) {
        static std::vector<signed char> verdicts;
        std::vector<GameObject*> holders;
        if (LookupIndex::Holding(&detail::IsA<T>, verdicts, holders)) {
            for (GameObject* go : holders)
                for (T* t : go->GetComponents<T>()) found.push_back(t);
            return found;
        }
    }
    detail::VisitLoadedRoots([&](GameObject* root) {
        root->Visit([&](GameObject* go) {
            for (T* t : go->GetComponents<T>()) found.push_back(t);
            return true;
        }, false);
        return true;
    });
    return found;
}

}  // namespace engine
