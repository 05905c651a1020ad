/*
 * Keeps a registry from path to builder and to the template that builder made. Load builds on
 * demand with the template scene as creation target and holds the result weakly, so a destroyed
 * template is built again on the next call.
 */
#include "engine/core/Resources.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {
struct Entry {
    Resources::Builder builder;
    Ref<GameObject> built;
};
std::map<std::string, Entry, std::less<>>& Registry() {
    static std::map<std::string, Entry, std::less<>> registry;
    return registry;
}
}  // namespace

void Resources::Register(std::string path, Builder builder) {
    Entry& entry = Registry()[std::move(path)];
    if (entry.built) Destroy(entry.built.Get());
    entry = Entry{std::move(builder), {}};
}

bool Resources::IsRegistered(std::string_view path) { return Registry().find(path) != Registry().end(); }

GameObject* Resources::Load(std::string_view path) {
    auto it = Registry().find(path);
    if (it == Registry().end()) return nullptr;
    Entry& entry = it->second;
    // A builder that returned null runs again at the next Load, since nothing was cached.
    if (!entry.built && entry.builder) {
        Scene::CreationScope scope(SceneManager::TemplateScene());
        entry.built = entry.builder();
    }
    return entry.built.Get();
}

void Resources::ClearCache() {
    // Only the references are dropped here; the trees stay in the template scene.
    for (auto& [path, entry] : Registry()) entry.built = nullptr;
}

void Resources::Clear() { Registry().clear(); }

}  // namespace engine
