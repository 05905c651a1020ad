#pragma once

#include <cstddef>
#include <memory>

namespace engine {

class Object;

/// The shared cell that every Ref to an object reads. Destroy empties it at once.
struct ObjectHandle {
    Object* target = nullptr;
};

/// Base of everything that can be destroyed and referred to weakly: game objects and
/// components.
class Object {
public:
    Object();
    /// A copy is a new object: it gets a handle of its own.
    Object(const Object&);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::shared_ptr<ObjectHandle>& Handle() const { return handle_; }
    /// True from the moment Destroy took effect.
    bool IsDestroyed() const { return handle_->target == nullptr; }

    /// Objects (game objects and components) alive now, destroyed ones included until their
    /// memory goes: long runs watch it for growth.
    static std::size_t LiveCount();

protected:
    friend class Lifecycle;
    /// Empties every Ref to this object.
    void ReleaseHandle() { handle_->target = nullptr; }

private:
    std::shared_ptr<ObjectHandle> handle_;
};

/// Destroys a game object (with its children) or a component. The game sees it gone at once;
/// its memory lives until the end of the frame. With a delay, it happens that many seconds of
/// game time later. Destroying something already destroyed does nothing.
void Destroy(Object* object, float delaySeconds = 0.0f);

}  // namespace engine
