#include "engine/core/Lifecycle.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/HierarchyRevision.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

/// One of the per-frame calls: the live components whose class overrides it, in the order they
/// were enabled. Emptied slots are null until the end of the frame, so a pass can run while
/// its callbacks enable and disable components.
struct CallList {
    std::vector<Component*> members;
    bool hasHoles = false;
};

/// The FrameCall bits, in the order of the lists.
constexpr unsigned char kCallBits[] = {1, 2, 4};

struct LifecycleState {
    CallList calls[3];
    std::size_t liveCount = 0;
    std::vector<Ref<Component>> pendingStarts;
    std::vector<std::unique_ptr<GameObject>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
    struct Later {
        Ref<Object> object;
        double due;
    };
    std::vector<Later> later;
};

LifecycleState& L() {
    static LifecycleState state;
    return state;
}

/// Runs one per-frame call over its list as it stood when the pass began: components enabled
/// meanwhile wait for the next pass, ones disabled or destroyed meanwhile are skipped.
template <class F>
void RunCallList(int which, F&& call) {
    auto& members = L().calls[which].members;
    const std::size_t count = members.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = members[i];
        if (c) call(c);
    }
}

std::vector<GameObject*> Subtree(GameObject* root) {
    std::vector<GameObject*> objects;
    root->Visit([&](GameObject* go) {
        objects.push_back(go);
        return true;
    });
    return objects;
}

std::vector<Ref<Component>> ComponentsOf(GameObject* go) {
    std::vector<Ref<Component>> refs;
    for (const auto& c : go->components()) refs.emplace_back(c.get());
    return refs;
}

}  // namespace

bool Lifecycle::InLiveScene(const GameObject* object) {
    return object->scene_ && object->scene_->IsLive() && !object->scene_->building_;
}

void Lifecycle::Activate(Component* c) {
    GameObject* go = c->gameObject_;
    if (c->IsDestroyed() || go->destroying_ || !go->activeInHierarchy_ || !InLiveScene(go)) return;
    // The transform has no lifecycle of its own.
    if (c == go->transform_) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        c->awakening_ = true;
        c->Awake();
        c->awakening_ = false;
        if (c->IsDestroyed()) return;
        // Routines started in Awake belong to an enabled, active component; one that Awake left
        // disabled or inactive keeps none.
        if (!go->activeInHierarchy_ || !c->enabled_) {
            RoutineScheduler::StopAll(c);
            return;
        }
    }
    if (!c->enabled_ || c->live_) return;
    c->live_ = true;
    HierarchyRevision::BumpFor(go);
    for (int k = 0; k < 3; ++k) {
        if (!(c->frameCalls_ & kCallBits[k])) continue;
        auto& members = L().calls[k].members;
        c->callSlots_[k] = static_cast<int>(members.size());
        members.push_back(c);
    }
    ++L().liveCount;
    if (!c->started_) L().pendingStarts.emplace_back(c);
    c->OnEnable();
}

void Lifecycle::Deactivate(Component* c) {
    if (!c->live_) return;
    c->live_ = false;
    HierarchyRevision::BumpFor(c->gameObject_);
    for (int k = 0; k < 3; ++k) {
        if (c->callSlots_[k] < 0) continue;
        L().calls[k].members[c->callSlots_[k]] = nullptr;
        L().calls[k].hasHoles = true;
        c->callSlots_[k] = -1;
    }
    --L().liveCount;
    RoutineScheduler::StopAll(c);
    c->OnDisable();
}

void Lifecycle::Awaken(GameObject* root) {
    for (GameObject* go : Subtree(root)) {
        if (go->IsDestroyed() || !go->activeInHierarchy_) continue;
        for (Ref<Component>& c : ComponentsOf(go))
            if (c) Activate(c.Get());
    }
}

void Lifecycle::ApplyActiveChange(GameObject* root) {
    struct Change {
        Ref<GameObject> object;
        bool nowActive;
    };
    std::vector<Change> changes;
    for (GameObject* go : Subtree(root)) {
        bool was = go->activeInHierarchy_;
        go->RefreshActiveInHierarchy();
        if (was == go->activeInHierarchy_) continue;
        changes.push_back({Ref<GameObject>(go), go->activeInHierarchy_});
        HierarchyRevision::BumpFor(go);
    }
    for (Change& change : changes) {
        GameObject* go = change.object.Get();
        if (!go || go->activeInHierarchy_ != change.nowActive || !InLiveScene(go)) continue;
        for (Ref<Component>& c : ComponentsOf(go)) {
            if (!c) continue;
            if (change.nowActive) Activate(c.Get());
            else Deactivate(c.Get());
        }
    }
}

void Lifecycle::DestroyObject(GameObject* root) {
    if (root->IsDestroyed() || root->destroying_) return;
    const bool inInterface = root->transform_->InInterface();
    // Objects already on their way out (an ancestor destroyed from a descendant's OnDestroy)
    // have had their callbacks.
    std::vector<GameObject*> objects = Subtree(root);
    std::erase_if(objects, [](GameObject* go) { return go->destroying_; });
    for (GameObject* go : objects) go->destroying_ = true;
    // The callbacks may add components to these objects, so they run over a snapshot.
    std::vector<std::vector<Ref<Component>>> components;
    for (GameObject* go : objects) components.push_back(ComponentsOf(go));
    for (auto& list : components)
        for (Ref<Component>& c : list)
            if (c) Deactivate(c.Get());
    for (auto& list : components)
        for (Ref<Component>& c : list)
            if (c && c->awoken_) c->OnDestroy();
    for (GameObject* go : objects) {
        for (const auto& c : go->components()) {
            RoutineScheduler::StopAll(c.get());
            DelayedCalls::CancelAll(c.get());
            c->ReleaseHandle();
        }
        go->ReleaseHandle();
    }
    Transform* parent = root->transform_->parent_;
    std::unique_ptr<GameObject> owned;
    if (parent) {
        owned = parent->ReleaseChild(root);
    } else if (root->scene_) {
        auto& roots = root->scene_->roots_;
        auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == root; });
        if (it != roots.end()) {
            owned = std::move(*it);
            roots.erase(it);
        }
    }
    if (owned) L().deadObjects.push_back(std::move(owned));
    if (inInterface) HierarchyRevision::Bump();
    else HierarchyRevision::BumpStructure();
}

void Lifecycle::DestroyComponent(Component* c) {
    GameObject* go = c->gameObject_;
    // A component of an object being destroyed goes with it.
    if (c->IsDestroyed() || go->destroying_) return;
    if (c == go->transform_) {
        Log::Error("Can't destroy the Transform of '" + go->name() + "'; destroy the object instead");
        return;
    }
    Deactivate(c);
    if (c->awoken_) c->OnDestroy();
    RoutineScheduler::StopAll(c);
    DelayedCalls::CancelAll(c);
    c->ReleaseHandle();
    auto& list = go->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
    if (it == list.end()) return;
    L().deadComponents.push_back(std::move(*it));
    list.erase(it);
    HierarchyRevision::BumpFor(go);
}

void Lifecycle::DestroyLater(Object* object, float delaySeconds) {
    L().later.push_back({Ref<Object>(object), Time::time() + delaySeconds});
}

void Lifecycle::TickDelayedDestroys() {
    auto& later = L().later;
    std::vector<Ref<Object>> due;
    later.erase(std::remove_if(later.begin(), later.end(), [&](LifecycleState::Later& l) {
        if (!l.object) return true;
        if (Time::time() + 1e-9 < l.due) return false;
        due.push_back(l.object);
        return true;
    }), later.end());
    for (Ref<Object>& object : due) Destroy(object.Get());
}

void Lifecycle::RunPendingStarts() {
    auto& pending = L().pendingStarts;
    // Components made inside Start get their own Start in the same pass.
    while (!pending.empty()) {
        std::vector<Ref<Component>> batch;
        batch.swap(pending);
        for (Ref<Component>& ref : batch) {
            Component* c = ref.Get();
            if (!c || !c->live_ || c->started_) continue;
            c->started_ = true;
            c->Start();
        }
    }
}

void Lifecycle::FixedUpdate() {
    RunCallList(0, [](Component* c) {
        if (c->started_) c->FixedUpdate();
    });
}

void Lifecycle::Update() {
    RunCallList(1, [](Component* c) {
        if (c->started_) c->Update();
    });
}

void Lifecycle::LateUpdate() {
    RunCallList(2, [](Component* c) {
        if (c->started_) c->LateUpdate();
    });
}

void Lifecycle::ReleaseDestroyed() {
    LifecycleState& s = L();
    for (int k = 0; k < 3; ++k) {
        CallList& list = s.calls[k];
        if (!list.hasHoles) continue;
        std::size_t out = 0;
        for (Component* c : list.members) {
            if (!c) continue;
            c->callSlots_[k] = static_cast<int>(out);
            list.members[out++] = c;
        }
        list.members.resize(out);
        list.hasHoles = false;
    }
    // Freeing may destroy more (a destructor that ends a scene); loop until quiet. The routine
    // frames of the dead go first, while the components their locals may touch still exist.
    for (;;) {
        RoutineScheduler::ReleaseOrphans();
        if (s.deadObjects.empty() && s.deadComponents.empty()) break;
        auto objects = std::move(s.deadObjects);
        auto components = std::move(s.deadComponents);
        s.deadObjects.clear();
        s.deadComponents.clear();
    }
}

void Lifecycle::Reset() {
    LifecycleState& s = L();
    s.pendingStarts.clear();
    s.later.clear();
    ReleaseDestroyed();
}

std::size_t Lifecycle::LiveCount() { return L().liveCount; }

}  // namespace engine
