#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/MethodKey.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

/// A behaviour attached to a game object. Lifecycle, in order: Awake (once, when the object is
/// first active in a live scene), OnEnable (each time it becomes active and enabled), Start
/// (once, before its first Update), FixedUpdate / Update / LateUpdate while active and enabled,
/// OnDisable, OnDestroy.
///
/// Components are copied by their copy constructor when a tree is instantiated; Ref members
/// that point into the copied tree are pointed at the copies.
class Component : public Object {
public:
    Component();
    Component(const Component& other);
    ~Component() override;

    /// Components alive now (a part of Object::LiveCount).
    static std::size_t LiveCount();

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    /// The object's name.
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    /// Disabling runs OnDisable and stops the component's routines.
    void SetEnabled(bool enabled);
    /// Enabled and on an object active in a live scene.
    bool isActiveAndEnabled() const { return live_; }
    /// Inside its Awake: it may start routines, which run once it is enabled.
    bool isAwakening() const { return awakening_; }

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Physics callbacks, delivered after the step to every component of both objects.
    virtual void OnTriggerEnter(Collider* other) {}
    virtual void OnTriggerExit(Collider* other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}

    /// Starts a routine owned by this component; it ends when the component is disabled,
    /// deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    /// Calls `method` on this component after `seconds` of game time; dropped if the component
    /// is destroyed first.
    template <class C> void Invoke(void (C::*method)(), float seconds);
    template <class C> void CancelInvoke(void (C::*method)());
    template <class C> bool IsInvoking(void (C::*method)()) const;
    /// Cancels every delayed call of this component.
    void CancelInvoke();

    /// The class name, for log lines.
    std::string TypeName() const;

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class RoutineScheduler;
    friend class Instantiator;
    friend class LookupIndex;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    void AddDelayedCall(MethodKey key, std::function<void()> call, float seconds);
    void CancelDelayedCall(const MethodKey& key);
    bool HasDelayedCall(const MethodKey& key) const;

    GameObject* gameObject_ = nullptr;
    Cloner cloner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool awakening_ = false;
    bool live_ = false;  // OnEnable has run and OnDisable has not
    /// Its places in the FixedUpdate, Update and LateUpdate lists while live; -1 outside them.
    int callSlots_[3] = {-1, -1, -1};
    int routineCount_ = 0;
    /// Which of FixedUpdate, Update and LateUpdate its class overrides (FrameCall bits); all
    /// until AddComponent knows the class, so the frame loop calls nobody's empty ones.
    unsigned char frameCalls_ = 0xFF;
    /// Its class's number in LookupIndex (0: not kept, as for transforms) and its place there.
    int classId_ = 0;
    int classSlot_ = -1;
};

template <class C>
void Component::Invoke(void (C::*method)(), float seconds) {
    C* self = static_cast<C*>(this);
    AddDelayedCall(MethodKey::Of(self, method), [self, method] { (self->*method)(); }, seconds);
}

template <class C>
void Component::CancelInvoke(void (C::*method)()) {
    CancelDelayedCall(MethodKey::Of(static_cast<C*>(this), method));
}

template <class C>
bool Component::IsInvoking(void (C::*method)()) const {
    return HasDelayedCall(MethodKey::Of(static_cast<const C*>(this), method));
}

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }
}  // namespace engine
