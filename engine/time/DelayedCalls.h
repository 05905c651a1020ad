#pragma once

#include <functional>

#include "engine/core/MethodKey.h"

namespace engine {

class Component;

/// Component::Invoke's calls: each runs once its game time is due, unless its component was
/// destroyed or it was cancelled first.
class DelayedCalls {
public:
    static void Add(Component* owner, MethodKey key, std::function<void()> call, float seconds);
    /// Cancels every pending call with this key.
    static void Cancel(const MethodKey& key);
    static void CancelAll(const Component* owner);
    static bool Has(const MethodKey& key);
    /// Runs the calls that are due (the frame's "delayed calls" phase).
    static void Tick();
    static std::size_t Count();
    static void Reset();
};

}  // namespace engine
