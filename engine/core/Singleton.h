#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/HierarchyRevision.h"
#include "engine/core/Ref.h"

namespace engine {

/// Base of the single-instance managers. Instance() returns the stored instance while it is
/// alive; otherwise it searches the loaded scenes for the first active one, stores it and
/// returns it, or returns null. It never creates one. A search that found none is not repeated
/// until the loaded scenes' tree changes, so asking every frame for a manager the scene lacks
/// costs nothing.
template <class T>
class Singleton : public Component {
public:
    static T* Instance() {
        if (T* stored = instance_.Get()) return stored;
        if (missedAt_ && *missedAt_ == HierarchyRevision::Structure()) return nullptr;
        T* found = FindObjectOfType<T>();
        instance_ = found;
        missedAt_ = found ? std::nullopt : std::optional<std::uint64_t>(HierarchyRevision::Structure());
        return found;
    }

private:
    static inline Ref<T> instance_;
    /// The tree's structure revision when the last search found none.
    static inline std::optional<std::uint64_t> missedAt_;
};

}  // namespace engine
