/*
 * Stores named spots per scene and looks them up by name. Add writes to the scene that is the
 * current creation target, so a place added inside a template builder lands in the template scene,
 * which Find and Names don't search. Both lookups go through Read, which gives a marker's present
 * position and nothing once the marker is gone.
 */
#include "engine/core/Places.h"

#include <algorithm>
#include <map>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

struct Entry {
    Place fixed;
    Ref<Transform> marker;
    // Tells a lost marker from a fixed place: without this flag, an entry whose marker was
    // destroyed would pass for a fixed place at the origin.
    bool follows = false;
};

/// The places of one scene.
struct PlaceList : SceneExtension {
    std::map<std::string, Entry, std::less<>> entries;
};

std::optional<Place> Read(const Entry& e) {
    if (!e.follows) return e.fixed;
    Transform* t = e.marker.Get();
    if (!t) return std::nullopt;
    return Place{t->position(), t->rotation()};
}

PlaceList* TargetList() {
    Scene* scene = Scene::CreationTarget();
    return scene ? &scene->Extension<PlaceList>() : nullptr;
}

}  // namespace

void Places::Add(std::string name, const Vector3& position, const Vector3& eulerDegrees) {
    if (PlaceList* list = TargetList()) list->entries[std::move(name)] = {{position, Math::Euler(eulerDegrees)}, {}, false};
}

void Places::Add(std::string name, Transform* marker) {
    if (PlaceList* list = TargetList()) list->entries[std::move(name)] = {{}, Ref<Transform>(marker), true};
}

std::optional<Place> Places::Find(std::string_view name) {
    for (Scene* scene : SceneManager::LoadedScenes()) {
        const PlaceList* list = scene->FindExtension<PlaceList>();
        if (!list) continue;
        auto it = list->entries.find(name);
        if (it == list->entries.end()) continue;
        // A dead marker doesn't end the search, since the next scene may hold the same name.
        if (auto place = Read(it->second)) return place;
    }
    return std::nullopt;
}

std::vector<std::string> Places::Names() {
    std::vector<std::string> names;
    for (Scene* scene : SceneManager::LoadedScenes())
        if (const PlaceList* list = scene->FindExtension<PlaceList>())
            for (const auto& [name, entry] : list->entries)
                if (Read(entry)) names.push_back(name);
    // Both scenes may use one name, and unique drops only equal neighbours, so the sort comes
    // first.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

}  // namespace engine
