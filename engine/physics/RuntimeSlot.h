#pragma once

namespace engine::detail {

/// Owns a component's Bullet-side state without exposing its type. A copy starts empty: a
/// copied component (a template instance) joins its own world when it is enabled.
template <class T>
class RuntimeSlot {
public:
    RuntimeSlot() = default;
    RuntimeSlot(const RuntimeSlot&) {}
    RuntimeSlot& operator=(const RuntimeSlot&) { return *this; }
    ~RuntimeSlot() { Reset(); }

    T* Get() const { return ptr_; }
    T* operator->() const { return ptr_; }
    T& operator*() const { return *ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }
    void Reset(T* ptr = nullptr, void (*deleter)(T*) = nullptr) {
        if (ptr_) deleter_(ptr_);
        ptr_ = ptr;
        deleter_ = deleter;
    }

private:
    T* ptr_ = nullptr;
    void (*deleter_)(T*) = nullptr;
};

}  // namespace engine::detail
