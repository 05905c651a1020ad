#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/core/MethodKey.h"
#include "engine/core/Object.h"

namespace engine {

/// A list of listeners called in the order they were added. Methods are added and removed by
/// identity (receiver and method); a lambda is anonymous and leaves only with Clear. Raise
/// calls a snapshot, so a listener may add or remove listeners; a listener whose object has
/// been destroyed is skipped and dropped.
template <class... Args>
class Event {
public:
    /// Adds `method` on `receiver`; adding the same pair twice calls it twice.
    template <class C>
    void Add(C* receiver, void (C::*method)(Args...)) {
        Listener l;
        l.key = MethodKey::Of(receiver, method);
        if constexpr (std::is_base_of_v<Object, C>) l.alive = receiver->Handle();
        l.call = [receiver, method](Args... args) { (receiver->*method)(args...); };
        listeners_.push_back(std::make_shared<Listener>(std::move(l)));
    }

    /// Removes the last listener added with this receiver and method; nothing when there is none.
    template <class C>
    void Remove(C* receiver, void (C::*method)(Args...)) {
        MethodKey key = MethodKey::Of(receiver, method);
        for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
            if ((*it)->key && *(*it)->key == key) {
                listeners_.erase(std::next(it).base());
                return;
            }
        }
    }

    /// An anonymous listener.
    void Add(std::function<void(Args...)> call) {
        Listener l;
        l.call = std::move(call);
        listeners_.push_back(std::make_shared<Listener>(std::move(l)));
    }

    /// Calls the listeners present when it starts, in the order they were added.
    void Raise(Args... args) {
        if (listeners_.empty()) return;
        auto snapshot = listeners_;
        bool anyDead = false;
        for (auto& l : snapshot) {
            if (l->alive && !l->alive->target) {
                anyDead = true;
                continue;
            }
            l->call(args...);
        }
        if (anyDead) Prune();
    }

    /// Listeners of destroyed objects count until the next Raise drops them.
    bool HasListeners() const { return !listeners_.empty(); }
    std::size_t ListenerCount() const { return listeners_.size(); }
    /// Removes every listener, anonymous ones included.
    void Clear() { listeners_.clear(); }

private:
    struct Listener {
        std::optional<MethodKey> key;
        std::shared_ptr<ObjectHandle> alive;
        std::function<void(Args...)> call;
    };

    void Prune() {
        listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                        [](const auto& l) { return l->alive && !l->alive->target; }),
                         listeners_.end());
    }

    std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace engine
