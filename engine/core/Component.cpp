/*
 * Connects a component to the index, schedulers and lifecycle that serve it. Construction and
 * destruction keep a live count, and routines and delayed calls are started with the component as
 * their owner, which lets the destructor drop them all. The scene object is reached through a back
 * pointer that is null until the component is attached.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/Lifecycle.h"
#include "engine/core/LookupIndex.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/RoutineScheduler.h"

namespace engine {

namespace {
std::size_t liveComponents = 0;
}  // namespace

// Not indexed here: the class number is still 0, and AddComponent adds the component once it has
// set it.
Component::Component() { ++liveComponents; }

// Owner, cloner, lifecycle flags and list slots stay at their defaults, so the copy starts
// unattached and not yet awoken. The class number is copied before the index sees the component.
Component::Component(const Component& other)
    : Object(other), enabled_(other.enabled_), frameCalls_(other.frameCalls_), classId_(other.classId_) {
    ++liveComponents;
    LookupIndex::Add(this);
}

Component::~Component() {
    RoutineScheduler::StopAll(this);
    DelayedCalls::CancelAll(this);
    LookupIndex::Remove(this);
    --liveComponents;
}

std::size_t Component::LiveCount() { return liveComponents; }

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
    static const std::string none;
    return gameObject_ ? gameObject_->name() : none;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || IsDestroyed()) return;
    enabled_ = enabled;
    // On an inactive object only the flag changes.
    if (!gameObject_ || !gameObject_->activeInHierarchy()) return;
    if (enabled) Lifecycle::Activate(this);
    else Lifecycle::Deactivate(this);
}

RoutineHandle Component::StartRoutine(Routine routine) { return RoutineScheduler::Start(this, std::move(routine)); }
void Component::StopRoutine(const RoutineHandle& routine) { RoutineScheduler::Stop(routine); }
void Component::StopAllRoutines() { RoutineScheduler::StopAll(this); }

void Component::AddDelayedCall(MethodKey key, std::function<void()> call, float seconds) {
    DelayedCalls::Add(this, std::move(key), std::move(call), seconds);
}
void Component::CancelDelayedCall(const MethodKey& key) { DelayedCalls::Cancel(key); }
bool Component::HasDelayedCall(const MethodKey& key) const { return DelayedCalls::Has(key); }
void Component::CancelInvoke() { DelayedCalls::CancelAll(this); }

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    // For `game::Door` the last colons are at 4, so the text from 6 on, `Door`, is returned.
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace engine
