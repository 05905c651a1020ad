/*
 * Keeps one list of pending calls and runs the due ones from Tick, once per frame. Cancelling only
 * marks an entry, and Tick erases marked entries after its loop, so a running callback can add or
 * cancel calls without shifting the list.
 */
#include "engine/time/DelayedCalls.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

struct Call {
    Component* owner;
    std::shared_ptr<ObjectHandle> ownerHandle;
    MethodKey key;
    std::function<void()> call;
    double due;
    int addedFrame;
    bool cancelled = false;
};

std::vector<std::shared_ptr<Call>>& Calls() {
    static std::vector<std::shared_ptr<Call>> calls;
    return calls;
}

// Absorbs rounding in the summed clock, so a call is not held one more frame by a tiny shortfall.
constexpr double kEpsilon = 1e-9;

}  // namespace

void DelayedCalls::Add(Component* owner, MethodKey key, std::function<void()> call, float seconds) {
    // A negative delay counts as 0, so the call is due now but still waits for the next frame.
    Calls().push_back(std::make_shared<Call>(Call{owner, owner->Handle(), std::move(key), std::move(call),
                                                  Time::time() + std::max(0.0f, seconds), Time::frameCount()}));
}

void DelayedCalls::Cancel(const MethodKey& key) {
    for (auto& c : Calls())
        if (c->key == key) c->cancelled = true;
}

void DelayedCalls::CancelAll(const Component* owner) {
    for (auto& c : Calls())
        if (c->owner == owner) c->cancelled = true;
}

bool DelayedCalls::Has(const MethodKey& key) {
    return std::any_of(Calls().begin(), Calls().end(), [&](const auto& c) {
        return !c->cancelled && c->ownerHandle->target && c->key == key;
    });
}

void DelayedCalls::Tick() {
    auto& calls = Calls();
    // Calls added by a callback land past this count and wait for a later Tick.
    const std::size_t count = calls.size();
    for (std::size_t i = 0; i < count; ++i) {
        // This copy keeps the entry alive if a callback makes the vector reallocate.
        std::shared_ptr<Call> c = calls[i];
        if (c->cancelled || !c->ownerHandle->target) {
            c->cancelled = true;
            continue;
        }
        // A call added this frame waits at least until the next one.
        if (c->addedFrame >= Time::frameCount() || Time::time() + kEpsilon < c->due) continue;
        // Marked before it runs, so Has no longer reports it and the callback can queue the same
        // key again.
        c->cancelled = true;
        c->call();
    }
    calls.erase(std::remove_if(calls.begin(), calls.end(), [](const auto& c) { return c->cancelled; }), calls.end());
}

std::size_t DelayedCalls::Count() { return Calls().size(); }
void DelayedCalls::Reset() { Calls().clear(); }

}  // namespace engine
