#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

/// Templates by path. A builder registered for a path makes its object tree in the template
/// scene the first time the path is loaded; later loads return the same template.
class Resources {
public:
    using Builder = std::function<GameObject*()>;

    /// A second builder for the same path replaces the first (and its cached template).
    static void Register(std::string path, Builder builder);
    static bool IsRegistered(std::string_view path);
    /// The template at `path`, or null when no builder has that path or the builder failed.
    static GameObject* Load(std::string_view path);
    /// Forgets the built templates (builders stay); Engine::Reset calls it.
    static void ClearCache();
    /// Forgets builders too.
    static void Clear();
};

}  // namespace engine
