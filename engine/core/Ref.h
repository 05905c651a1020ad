#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

namespace detail {
class CloneContext;
}

/// Untyped part of Ref: the shared handle, and the bookkeeping that lets Instantiate point
/// the references inside a copied tree at the copies.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Object* object) : handle_(object ? object->Handle() : nullptr) {}
    RefBase(const RefBase& other);
    RefBase& operator=(const RefBase& other);
    ~RefBase();

    /// The object, or null when empty or destroyed.
    Object* Target() const { return handle_ ? handle_->target : nullptr; }
    /// The shared cell this reference reads; null when it was never set.
    const std::shared_ptr<ObjectHandle>& Handle() const { return handle_; }
    /// Makes the reference empty.
    void Reset() { handle_.reset(); }

protected:
    friend class detail::CloneContext;
    std::shared_ptr<ObjectHandle> handle_;
};

/// A weak reference to a game object or component. It reads as empty once its target is
/// destroyed, so `if (!ref)` is the test for "missing or destroyed".
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : RefBase(object) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : RefBase(other.Get()) {}

    Ref& operator=(T* object) {
        handle_ = object ? object->Handle() : nullptr;
        return *this;
    }

    /// The target, or null when empty or destroyed.
    T* Get() const {
        Object* target = Target();
        return target ? static_cast<T*>(target) : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Target() != nullptr; }
    operator T*() const { return Get(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
};

}  // namespace engine
