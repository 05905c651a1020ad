#include "engine/core/Object.h"

namespace engine {
namespace {
// Objects live on the main thread only, so a plain count is enough.
std::size_t liveObjects = 0;
}  // namespace

Object::Object() : handle_(std::make_shared<ObjectHandle>(ObjectHandle{this})) { ++liveObjects; }

Object::Object(const Object&) : Object() {}

Object::~Object() {
    ReleaseHandle();
    --liveObjects;
}

std::size_t Object::LiveCount() { return liveObjects; }

}  // namespace engine
