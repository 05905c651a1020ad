#pragma once

#include <functional>
#include <memory>

#include "engine/time/Tween.h"

namespace engine {

/// Tweens played one after another, each with its own delay. A sequence runs on real time
/// when it is told to or when any tween appended to it does.
class Sequence {
public:
    /// A new, empty sequence; it starts playing on the next frame.
    static Sequence Create();

    /// Moves `tween` into the sequence (it no longer plays on its own).
    Sequence& Append(const Tweener& tween);
    /// A pause of `seconds`.
    Sequence& AppendInterval(float seconds);
    Sequence& OnComplete(std::function<void()> callback);
    Sequence& RealTime(bool realTime = true);
    /// Puts every target back where the sequence started it, in reverse order, and stops it.
    void Rewind();
    void Kill(bool complete = false);
    bool IsActive() const;

private:
    explicit Sequence(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}
    std::shared_ptr<TweenCore> core_;
};

}  // namespace engine
