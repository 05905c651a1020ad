/*
 * Holds the root objects of a scene and decides which scene new objects enter. A CreationScope
 * overrides the active scene for its lifetime and then puts back the earlier override, so scopes
 * can nest and must end in reverse order.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {
Scene* creationOverride = nullptr;
}

Scene::Scene(std::string name, int buildIndex, bool live)
    : name_(std::move(name)), buildIndex_(buildIndex), live_(live) {}

// Runs while roots_ still exists, since members are destroyed only after this body.
Scene::~Scene() { DestroyAll(); }

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(roots_.size());
    for (const auto& r : roots_) roots.push_back(r.get());
    return roots;
}

void Scene::DestroyAll() {
    // Destroying a root takes it out of roots_, so work on a snapshot.
    for (GameObject* root : GetRootGameObjects()) Lifecycle::DestroyObject(root);
}

Scene::CreationScope::CreationScope(Scene* scene) : previous_(creationOverride) { creationOverride = scene; }
Scene::CreationScope::~CreationScope() { creationOverride = previous_; }

Scene* Scene::CreationTarget() { return creationOverride ? creationOverride : SceneManager::GetActiveScene(); }

}  // namespace engine
