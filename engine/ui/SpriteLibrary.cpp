/*
 * Keeps one shared map from name to pixel size; registering a name again replaces its size.
 */
#include "engine/ui/SpriteLibrary.h"

#include <map>

namespace engine {
namespace {
// The transparent comparator lets SizeOf search by string_view without building a string.
std::map<std::string, Vector2, std::less<>>& Sizes() {
    static std::map<std::string, Vector2, std::less<>> sizes;
    return sizes;
}
}  // namespace

void SpriteLibrary::Register(const std::string& name, const Vector2& pixelSize) { Sizes()[name] = pixelSize; }

std::optional<Vector2> SpriteLibrary::SizeOf(std::string_view name) {
    auto it = Sizes().find(name);
    if (it == Sizes().end()) return std::nullopt;
    return it->second;
}

void SpriteLibrary::Clear() { Sizes().clear(); }

}  // namespace engine
