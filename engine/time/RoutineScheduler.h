#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

#include "engine/time/Routine.h"

namespace engine {

/// What a suspended routine waits for.
struct RoutineState {
    enum class Wait { Frame, GameTime, RealTime, While };

    Routine::Handle root;
    std::coroutine_handle<> current;
    Wait wait = Wait::Frame;
    int resumeFrame = 0;
    double until = 0.0;
    std::function<bool()> condition;
    Component* owner = nullptr;
    std::shared_ptr<ObjectHandle> ownerHandle;
    bool finished = false;
    bool stopped = false;
    bool running = false;

    RoutineState() = default;
    RoutineState(const RoutineState&) = delete;
    ~RoutineState();
};

/// Runs every routine of the loaded scenes, in the order they were started.
class RoutineScheduler {
public:
    /// Runs the routine at once up to its first wait; an owner that is inactive, disabled or
    /// destroyed refuses it with an error line.
    static RoutineHandle Start(Component* owner, Routine routine);
    static void Stop(const RoutineHandle& handle);
    static void StopAll(const Component* owner);
    /// Resumes every routine whose wait is over (the frame's "routines resume" phase).
    static void Tick();
    /// Destroys the frames of routines whose component is destroyed, while its memory is still
    /// there: a routine local's destructor may reach into it (the end-of-frame release calls it).
    static void ReleaseOrphans();
    static std::size_t Count();
    static void Reset();
};

}  // namespace engine
