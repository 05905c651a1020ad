#pragma once

#include <memory>

namespace engine {

struct TweenCore;

/// Plays every tween and sequence of the game (the frame's "tweens advance" phase).
class TweenManager {
public:
    static void Add(const std::shared_ptr<TweenCore>& tween);
    static void Tick();
    /// Stops the playing tweens whose target is the object behind `handle`; returns how many.
    static int KillTarget(const struct ObjectHandle* handle, bool complete);
    /// Tweens and sequences still playing.
    static std::size_t Count();
    static void Reset();
};

}  // namespace engine
