/*
 * Moves one tween, or a sequence of them, forward by a slice of time and passes on whatever time
 * was left over. Advance handles a single tween and hands sequences to AdvanceMembers, which feeds
 * each member the leftover of the one before. Both end in Complete; Rewind and Kill also leave the
 * tween finished.
 */
#include "engine/time/TweenCore.h"

#include <algorithm>

namespace engine {

float TweenCore::Advance(float dt) {
    if (Finished()) return dt;
    if (TargetDied()) {
        killed = true;
        return dt;
    }
    if (IsSequence()) return AdvanceMembers(dt);
    const float total = delay + duration;
    const float before = elapsed;
    elapsed = std::min(total, elapsed + dt);
    // With delay 0.5, duration 1, elapsed 1.2 and dt 0.5, elapsed stops at 1.5, so 0.3 is used and
    // 0.2 is left.
    const float leftover = dt - (elapsed - before);
    if (elapsed < delay) return 0.0f;
    if (!begun) {
        begun = true;
        if (begin) begin();
    }
    const float t = duration > 0.0f ? (elapsed - delay) / duration : 1.0f;
    if (apply) apply(Evaluate(ease, t));
    if (t >= 1.0f) Complete();
    return leftover;
}

float TweenCore::AdvanceMembers(float dt) {
    float remaining = dt;
    while (currentMember < members.size()) {
        TweenCore& m = *members[currentMember];
        remaining = m.Advance(remaining);
        // A member killed while its target lives counts as finished, so the sequence steps past
        // it.
        if (!m.Finished()) return 0.0f;
        if (m.TargetDied()) {
            // A member's target is gone: the whole sequence dies with it, without completing.
            killed = true;
            return 0.0f;
        }
        ++currentMember;
    }
    Complete();
    return remaining;
}

void TweenCore::Complete() {
    complete = true;
    if (onComplete) {
        // The callback may rewind or kill this tween; keep it alive meanwhile.
        auto callback = onComplete;
        callback();
    }
}

void TweenCore::Rewind() {
    if (IsSequence()) {
        // Last to first, so when several members move the same value, the earliest captured start
        // is written last and stays.
        for (auto it = members.rbegin(); it != members.rend(); ++it) (*it)->Rewind();
        currentMember = 0;
    } else if (begun && restore && !TargetDied()) {
        restore();
    }
    begun = false;
    elapsed = 0.0f;
    complete = false;
    killed = true;
}

void TweenCore::Kill(bool completeFirst) {
    if (Finished()) return;
    if (completeFirst) {
        while (!Finished()) Advance(1e9f);
    }
    killed = true;
}

}  // namespace engine
