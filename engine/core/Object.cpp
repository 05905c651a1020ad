#include "engine/core/Object.h"

namespace engine {

Object::Object() : handle_(std::make_shared<ObjectHandle>(ObjectHandle{this})) {}

Object::Object(const Object&) : Object() {}

Object::~Object() { ReleaseHandle(); }

}  // namespace engine
