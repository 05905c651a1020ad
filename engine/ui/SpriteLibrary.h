#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

/// The pixel sizes of the pictures known by name. The game's content and the window's texture
/// loader register them; images read them for their native size.
class SpriteLibrary {
public:
    static void Register(const std::string& name, const Vector2& pixelSize);
    static std::optional<Vector2> SizeOf(std::string_view name);
    static void Clear();
};

}  // namespace engine
