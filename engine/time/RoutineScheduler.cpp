/*
 * Owns the states of started routines in one list, kept in start order. Start runs a routine to
 * its first wait, and Tick later resumes those whose wait is over. Stopping only sets a flag; Tick
 * erases flagged and finished entries after its loop, and erasing the last reference destroys the
 * coroutine frames. Each owner's routineCount_ rises in Start and falls when Tick erases the
 * entry.
 */
#include "engine/time/RoutineScheduler.h"

#include <algorithm>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

std::vector<std::shared_ptr<RoutineState>>& Routines() {
    static std::vector<std::shared_ptr<RoutineState>> routines;
    return routines;
}

constexpr double kEpsilon = 1e-9;

bool IsDue(const RoutineState& s) {
    // This test comes first, so even a wait of 0 seconds does not resume in the frame that began
    // it.
    if (Time::frameCount() < s.resumeFrame) return false;
    switch (s.wait) {
        case RoutineState::Wait::Frame: return true;
        case RoutineState::Wait::GameTime: return Time::time() + kEpsilon >= s.until;
        case RoutineState::Wait::RealTime: return Time::unscaledTime() + kEpsilon >= s.until;
        // An empty condition counts as over, since calling an empty std::function would throw.
        case RoutineState::Wait::While: return !s.condition || !s.condition();
    }
    return true;
}

void Resume(RoutineState& s) {
    // Tells ReleaseOrphans to leave this entry alone, because destroying a coroutine that is not
    // suspended is undefined behaviour.
    s.running = true;
    s.current.resume();
    s.running = false;
}

}  // namespace

RoutineState::~RoutineState() {
    // Destroying the outermost frame also destroys the routines it is awaiting.
    if (root) root.destroy();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!owner || owner->IsDestroyed()) {
        Log::Error("A routine could not start: its component is destroyed");
        return {};
    }
    // An owner still awakening is accepted even though it is not yet active and enabled.
    if (!owner->isActiveAndEnabled() && !owner->isAwakening()) {
        Log::Error("Routine couldn't be started because the game object '" + owner->name() + "' is inactive");
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->root = routine.Release();
    if (!state->root) return {};
    // The promise needs its state before the first resume, because the first wait writes through
    // it.
    state->root.promise().state = state.get();
    state->current = state->root;
    state->owner = owner;
    state->ownerHandle = owner->Handle();
    ++owner->routineCount_;
    // Listed before its first step, so routines started during that step come after it.
    Routines().push_back(state);
    Resume(*state);
    return RoutineHandle(state);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (auto s = handle.State().lock()) s->stopped = true;
}

void RoutineScheduler::StopAll(const Component* owner) {
    // The count lets an owner without listed routines skip the scan.
    if (!owner || owner->routineCount_ == 0) return;
    for (auto& s : Routines())
        if (s->owner == owner) s->stopped = true;
}

void RoutineScheduler::Tick() {
    auto& routines = Routines();
    // Routines started during this loop have already run their first step, so they are left for a
    // later Tick.
    const std::size_t count = routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Holds the state through the resume even if the list reallocates.
        std::shared_ptr<RoutineState> s = routines[i];
        if (s->finished || s->stopped) continue;
        if (!s->ownerHandle->target) {
            s->stopped = true;
            continue;
        }
        if (IsDue(*s)) Resume(*s);
    }
    // Frames are destroyed here, never while one of them runs.
    routines.erase(std::remove_if(routines.begin(), routines.end(), [](const std::shared_ptr<RoutineState>& s) {
        if (!s->finished && !s->stopped) return false;
        // The owner pointer is followed only while its handle still has a target.
        if (s->ownerHandle->target) --s->owner->routineCount_;
        return true;
    }), routines.end());
}

void RoutineScheduler::ReleaseOrphans() {
    auto& routines = Routines();
    auto orphans = std::stable_partition(routines.begin(), routines.end(), [](const std::shared_ptr<RoutineState>& s) {
        // A running entry stays listed although its owner is gone; a later Tick marks it stopped
        // and erases it. The stable partition keeps the survivors in start order.
        return s->running || s->ownerHandle->target;
    });
    if (orphans == routines.end()) return;
    // Out of the list before the frames go: a local's destructor may start or stop routines.
    std::vector<std::shared_ptr<RoutineState>> dead(std::make_move_iterator(orphans),
                                                    std::make_move_iterator(routines.end()));
    routines.erase(orphans, routines.end());
}

std::size_t RoutineScheduler::Count() {
    return std::count_if(Routines().begin(), Routines().end(),
                         [](const auto& s) { return !s->finished && !s->stopped; });
}

void RoutineScheduler::Reset() {
    // Clearing the list bypasses the decrement in Tick, so the counts of living owners are zeroed
    // here.
    for (auto& s : Routines())
        if (s->ownerHandle->target) s->owner->routineCount_ = 0;
    Routines().clear();
}

}  // namespace engine
