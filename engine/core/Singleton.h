#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

/// Base of the single-instance managers. Instance() returns the stored instance while it is
/// alive; otherwise it searches the loaded scenes for the first active one, stores it and
/// returns it, or returns null. It never creates one.
template <class T>
class Singleton : public Component {
public:
    static T* Instance() {
        if (T* stored = instance_.Get()) return stored;
        T* found = FindObjectOfType<T>();
        instance_ = found;
        return found;
    }

private:
    static inline Ref<T> instance_;
};

}  // namespace engine
