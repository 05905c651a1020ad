#pragma once

#include <vector>

namespace engine {

class Component;
class GameObject;
class Object;

/// The engine's side of the component lifecycle: activation, the per-frame callback lists,
/// destruction and the end-of-frame release. Game code never calls it.
class Lifecycle {
public:
    /// Runs Awake and OnEnable, in tree order, for the active objects of a subtree that has just
    /// come into a live scene.
    static void Awaken(GameObject* root);
    /// Recomputes activeInHierarchy below `root` and runs OnEnable / OnDisable where it changed.
    static void ApplyActiveChange(GameObject* root);
    /// Awake (once) and OnEnable for one component whose object is active in a live scene.
    static void Activate(Component* component);
    /// OnDisable, and its routines stop.
    static void Deactivate(Component* component);

    static void DestroyObject(GameObject* object);
    static void DestroyComponent(Component* component);
    static void DestroyLater(Object* object, float delaySeconds);

    static void RunPendingStarts();
    static void FixedUpdate();
    static void Update();
    static void LateUpdate();
    /// Destroys objects whose delayed destruction is due.
    static void TickDelayedDestroys();
    /// Frees destroyed objects and compacts the callback lists (end of frame).
    static void ReleaseDestroyed();
    static void Reset();

    /// Components that are live (enabled, on an active object of a live scene).
    static std::size_t LiveCount();

private:
    static bool InLiveScene(const GameObject* object);
};

}  // namespace engine
