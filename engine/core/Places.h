#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Transform;

/// A named spot and the way to face there.
struct Place {
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

/// Named places of a scene (the pawn shop, an auction area), which automation reaches by name.
/// A scene's builder adds them; they belong to that scene and go with it.
class Places {
public:
    /// A fixed place in the scene being built (the active scene at run time). A second place
    /// of the same name replaces the first.
    static void Add(std::string name, const Vector3& position, const Vector3& eulerDegrees = Vector3(0.0f));
    /// A place that follows an object (a marker): where the object is when asked; gone with it.
    static void Add(std::string name, Transform* marker);
    /// The place in the active scene, else in the kept-alive one; empty when unknown.
    static std::optional<Place> Find(std::string_view name);
    /// Names of the places of the loaded scenes, sorted.
    static std::vector<std::string> Names();
};

}  // namespace engine
