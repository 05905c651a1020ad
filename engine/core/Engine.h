#pragma once

#include <memory>
#include <typeindex>
#include <vector>

namespace engine {

class Scene;

/// A part of the engine that hooks into the frame: physics, the interface, the renderer.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    /// After FixedUpdate, once per fixed step (the physics step and its callbacks).
    virtual void FixedStep(float dt) {}
    /// Before Update: pointer events go to the interface.
    virtual void RoutePointers() {}
    /// After LateUpdate (windowed only does anything).
    virtual void Render() {}
    /// A scene is about to be destroyed.
    virtual void SceneUnloading(Scene& scene) {}
    /// Last thing of the frame, before destroyed objects are freed.
    virtual void FrameEnd() {}
};

/// The frame loop. One call of Frame runs, in order: Start for new components; the fixed
/// steps (FixedUpdate, then each system's FixedStep); pointer routing; Update; routines and
/// delayed calls; tweens; LateUpdate; render; scene loads; release of destroyed objects.
class Engine {
public:
    /// Runs one frame of `realDeltaSeconds` of real time.
    static void Frame(float realDeltaSeconds);

    /// The system of type T, made and hooked in on first use.
    template <class T> static T& System() {
        for (auto& s : Systems())
            if (auto* found = dynamic_cast<T*>(s.get())) return *found;
        Systems().push_back(std::make_unique<T>());
        return static_cast<T&>(*Systems().back());
    }
    template <class T> static T* FindSystem() {
        for (auto& s : Systems())
            if (auto* found = dynamic_cast<T*>(s.get())) return found;
        return nullptr;
    }
    static const std::vector<std::unique_ptr<EngineSystem>>& AllSystems() { return Systems(); }

    /// Tells every system that a scene goes away (called before its objects are destroyed).
    static void NotifySceneUnloading(Scene& scene);

    /// Back to a fresh start: scenes, routines, tweens, delayed calls, templates, clocks and
    /// systems all gone; an empty active scene. Tests call it between cases.
    static void Reset();

    /// Most game time one frame may simulate in fixed steps; a longer hitch is dropped.
    static constexpr float kMaxFrameGameTime = 1.0f / 3.0f;

private:
    static std::vector<std::unique_ptr<EngineSystem>>& Systems();
};

}  // namespace engine
