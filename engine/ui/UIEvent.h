#pragma once

#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

/// The handler list of an interface element (a button's press, a slider's value change).
/// Methods are added and removed by identity; a lambda is anonymous and leaves only with
/// RemoveAllListeners. Invoke calls a snapshot, so a handler may change the list. A handler
/// whose object was destroyed is skipped. When a tree is copied, handlers on objects inside it
/// are pointed at the copies, as a template's wiring should be.
template <class... Args>
class UIEvent {
public:
    template <class C>
    void AddListener(C* receiver, void (C::*method)(Args...)) {
        Listener l;
        l.type = typeid(method);
        l.bytes.assign(reinterpret_cast<const char*>(&method), sizeof(method));
        if constexpr (std::is_base_of_v<Object, C>) {
            l.object = Ref<Object>(static_cast<Object*>(receiver));
            l.tracked = true;
            l.callOn = [method](void* r, Args... args) { (static_cast<C*>(static_cast<Object*>(r))->*method)(args...); };
        } else {
            l.raw = receiver;
            l.callOn = [method](void* r, Args... args) { (static_cast<C*>(r)->*method)(args...); };
        }
        listeners_.push_back(std::move(l));
    }

    void AddListener(std::function<void(Args...)> call) {
        Listener l;
        l.call = std::move(call);
        listeners_.push_back(std::move(l));
    }

    /// Removes the last handler added with this receiver and method; nothing when there is none.
    template <class C>
    void RemoveListener(C* receiver, void (C::*method)(Args...)) {
        std::string bytes(reinterpret_cast<const char*>(&method), sizeof(method));
        const void* target = receiver;
        if constexpr (std::is_base_of_v<Object, C>) target = static_cast<Object*>(receiver);
        for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
            if (it->callOn && it->Receiver() == target && it->type == typeid(method) && it->bytes == bytes) {
                listeners_.erase(std::next(it).base());
                return;
            }
        }
    }

    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t ListenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) {
        if (listeners_.empty()) return;
        auto snapshot = listeners_;
        for (auto& l : snapshot) {
            if (l.call) {
                l.call(args...);
            } else if (void* r = l.Receiver()) {
                l.callOn(r, args...);
            }
        }
    }

private:
    struct Listener {
        std::function<void(Args...)> call;
        std::function<void(void*, Args...)> callOn;
        Ref<Object> object;
        void* raw = nullptr;
        bool tracked = false;
        std::type_index type = typeid(void);
        std::string bytes;
        void* Receiver() const { return tracked ? static_cast<void*>(object.Get()) : raw; }
    };
    std::vector<Listener> listeners_;
};

}  // namespace engine
