#include "src/world/BuildList.h"

#include "engine/core/SceneManager.h"
#include "src/world/RenderTestScene.h"
#include "src/world/TownScene.h"

namespace bidtown {

void BuildList::Register() {
    engine::SceneManager::ClearBuildList();
    // Index 0 belongs to the main menu; until it is built the town stands in for it, so that
    // the town already has its own index, 1.
    engine::SceneManager::AddToBuildList("MainMenu", &TownScene::Build);
    engine::SceneManager::AddToBuildList("Town", &TownScene::Build);
    // The renderer's tests draw it by name; it takes no index of the game's.
    engine::SceneManager::AddOutsideBuildList("RenderTest", &RenderTestScene::Build);
}

}  // namespace bidtown
