#include "engine/physics/PhysicsSystem.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void PhysicsSystem::FixedStep(float dt) {
    for (Scene* scene : SceneManager::LoadedScenes())
        if (scene)
            if (auto* world = scene->FindExtension<PhysicsWorld>()) world->Step(dt);
}

void PhysicsSystem::FrameEnd() {
    // Exits owed by colliders destroyed this frame go out while their memory still lives.
    for (Scene* scene : SceneManager::LoadedScenes())
        if (scene)
            if (auto* world = scene->FindExtension<PhysicsWorld>()) world->FlushPendingExits();
}

}  // namespace engine
