/*
 * Connects coroutines to the RoutineState that the scheduler polls. Each wait type records in that
 * state what it waits for and the earliest frame to resume, then suspends. Awaiting another
 * routine moves the state's current handle to the child, and the child's end moves it back to the
 * parent.
 */
#include "engine/time/Routine.h"

#include <exception>
#include <string>

#include "engine/platform/Log.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        // The scheduler resumes current, so it must name the parent again before the parent runs
        // on and reaches its next wait.
        if (p.state) p.state->current = p.continuation;
        return p.continuation;
    }
    // No parent means the outermost routine ended. Its frame stays suspended until the state
    // destroys it.
    if (p.state) p.state->finished = true;
    return std::noop_coroutine();
}

// The exception ends here: the routine then reaches its final suspend, so an awaiting parent
// continues as after a normal end.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("A routine stopped on an exception: ") + e.what());
    } catch (...) {
        Log::Error("A routine stopped on an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (h_) h_.destroy();
        h_ = other.h_;
        other.h_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

// Clearing the handle leaves the destructor nothing to destroy, so the frame has one owner.
Routine::Handle Routine::Release() {
    Handle h = h_;
    h_ = nullptr;
    return h;
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = h_.promise();
    // Parent and child share one state, so a wait at any depth suspends the whole chain.
    child.state = parent.promise().state;
    child.continuation = parent;
    if (child.state) child.state->current = h_;
    return h_;
}

namespace {
RoutineState& StateOf(Routine::Handle h) { return *h.promise().state; }
}  // namespace

void NextFrame::await_suspend(Routine::Handle h) const {
    RoutineState& s = StateOf(h);
    s.wait = RoutineState::Wait::Frame;
    // A wait begun in frame 10 resumes in frame 11 at the earliest.
    s.resumeFrame = Time::frameCount() + 1;
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    RoutineState& s = StateOf(h);
    s.wait = RoutineState::Wait::GameTime;
    s.resumeFrame = Time::frameCount() + 1;
    s.until = Time::time() + seconds;
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const {
    RoutineState& s = StateOf(h);
    s.wait = RoutineState::Wait::RealTime;
    s.resumeFrame = Time::frameCount() + 1;
    s.until = Time::unscaledTime() + seconds;
}

void WaitWhile::await_suspend(Routine::Handle h) const {
    RoutineState& s = StateOf(h);
    s.wait = RoutineState::Wait::While;
    s.resumeFrame = Time::frameCount() + 1;
    s.condition = condition;
}

bool RoutineHandle::IsRunning() const {
    auto s = state_.lock();
    return s && !s->finished && !s->stopped;
}

}  // namespace engine
