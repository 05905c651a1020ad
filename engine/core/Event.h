#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/core/MethodKey.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

/// A list of listeners called in the order they were added: the one list behind global events
/// and the interface's handlers. Methods are added and removed by identity (receiver and
/// method); a lambda is anonymous and leaves only with Clear, or when the owner it was added
/// with dies. Raise calls a snapshot, so a listener may add or remove listeners; a listener
/// whose object has been destroyed is skipped and dropped. Receivers that are objects are held
/// by Ref, so when Instantiate copies a tree, an event inside it calls the copies of the
/// receivers that were inside it too.
template <class... Args>
class Event {
public:
    Event() = default;
    /// The copy has listeners of its own (Instantiate points their receivers at the copies).
    Event(const Event& other) : listeners_(CopyOf(other.listeners_)) {}
    Event& operator=(const Event& other) {
        if (this != &other) listeners_ = CopyOf(other.listeners_);
        return *this;
    }

    /// Adds `method` on `receiver`; adding the same pair twice calls it twice.
    template <class C>
    void Add(C* receiver, void (C::*method)(Args...)) {
        Listener l;
        l.key = MethodKey::Of(receiver, method);
        if constexpr (std::is_base_of_v<Object, C>) {
            l.receiver = static_cast<Object*>(receiver);
            l.tracked = true;
            l.callOn = [method](void* r, Args... args) {
                (static_cast<C*>(static_cast<Object*>(r))->*method)(args...);
            };
        } else {
            l.raw = receiver;
            l.callOn = [method](void* r, Args... args) { (static_cast<C*>(r)->*method)(args...); };
        }
        listeners_.push_back(std::make_shared<Listener>(std::move(l)));
    }

    /// Removes the last listener added with this receiver and method; nothing when there is none.
    template <class C>
    void Remove(C* receiver, void (C::*method)(Args...)) {
        const void* target = receiver;
        if constexpr (std::is_base_of_v<Object, C>) target = static_cast<Object*>(receiver);
        MethodKey key = MethodKey::Of(receiver, method);
        for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
            const Listener& l = **it;
            if (l.key && l.Receiver() == target && l.key->type == key.type && l.key->bytes == key.bytes) {
                listeners_.erase(std::next(it).base());
                return;
            }
        }
    }

    /// An anonymous listener.
    void Add(std::function<void(Args...)> call) { Add(nullptr, std::move(call)); }

    /// An anonymous listener that leaves when `owner` dies, so whatever it captures of the
    /// owner is never used after it. A copied tree keeps it tied to the same owner: its
    /// captures can't be pointed at the copies (use the method form for a template's wiring).
    /// A null owner makes a plain anonymous listener.
    void Add(const Object* owner, std::function<void(Args...)> call) {
        Listener l;
        if (owner) l.owner = owner->Handle();
        l.call = std::move(call);
        listeners_.push_back(std::make_shared<Listener>(std::move(l)));
    }

    /// Calls the listeners present when it starts, in the order they were added.
    void Raise(Args... args) {
        if (listeners_.empty()) return;
        auto snapshot = listeners_;
        bool anyDead = false;
        for (auto& l : snapshot) {
            if (l->Dead()) {
                anyDead = true;
                continue;
            }
            if (l->call) l->call(args...);
            else l->callOn(l->Receiver(), args...);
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
        std::optional<MethodKey> key;  // methods only; its receiver field is unused
        Ref<Object> receiver;           // a method's receiver that is an object
        void* raw = nullptr;            // a method's receiver that is not
        bool tracked = false;
        std::shared_ptr<ObjectHandle> owner;  // a lambda's owner
        std::function<void(void*, Args...)> callOn;
        std::function<void(Args...)> call;

        void* Receiver() const { return tracked ? static_cast<void*>(receiver.Get()) : raw; }
        bool Dead() const { return (tracked && !receiver) || (owner && !owner->target); }
    };
    using List = std::vector<std::shared_ptr<Listener>>;

    static List CopyOf(const List& list) {
        List copy;
        copy.reserve(list.size());
        for (const auto& l : list) copy.push_back(std::make_shared<Listener>(*l));
        return copy;
    }

    void Prune() {
        std::erase_if(listeners_, [](const auto& l) { return l->Dead(); });
    }

    List listeners_;
};

}  // namespace engine
