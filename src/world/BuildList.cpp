#include "src/world/BuildList.h"

#include "engine/core/SceneManager.h"
#include "src/world/MainMenuScene.h"
#include "src/world/RenderTestScene.h"
#include "src/world/TownScene.h"

namespace bidtown {

void BuildList::Register() {
    engine::SceneManager::ClearBuildList();
    engine::SceneManager::AddToBuildList("MainMenu", &MainMenuScene::Build);
    engine::SceneManager::AddToBuildList("Town", &TownScene::Build);
    // Outside the build list, so the scene count and indexes the loader counts on stay the game's.
    engine::SceneManager::AddNamedScene("RenderTest", &RenderTestScene::Build);
}

}  // namespace bidtown
