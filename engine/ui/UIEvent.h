#pragma once

#include <functional>

#include "engine/core/Event.h"

namespace engine {

/// The handler list of an interface element (a button's press, a slider's value change): the
/// engine's Event under the interface's names. Methods are added and removed by identity; a
/// lambda is anonymous and leaves only with RemoveAllListeners or with the owner it was added
/// with. When a tree is copied, handlers on objects inside it are pointed at the copies, as a
/// template's wiring should be.
template <class... Args>
class UIEvent : public Event<Args...> {
public:
    template <class C>
    void AddListener(C* receiver, void (C::*method)(Args...)) {
        this->Add(receiver, method);
    }
    void AddListener(std::function<void(Args...)> call) { this->Add(std::move(call)); }
    /// A lambda that leaves when `owner` dies.
    void AddListener(const Object* owner, std::function<void(Args...)> call) { this->Add(owner, std::move(call)); }

    /// Removes the last handler added with this receiver and method; nothing when there is none.
    template <class C>
    void RemoveListener(C* receiver, void (C::*method)(Args...)) {
        this->Remove(receiver, method);
    }

    void RemoveAllListeners() { this->Clear(); }
    void Invoke(Args... args) { this->Raise(args...); }
};

}  // namespace engine
