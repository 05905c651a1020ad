#include "src/world/BuildList.h"

#include "engine/core/SceneManager.h"
#include "src/world/RenderTestScene.h"

namespace bidtown {

void BuildList::Register() {
    engine::SceneManager::ClearBuildList();
    engine::SceneManager::AddToBuildList("RenderTest", &RenderTestScene::Build);
}

}  // namespace bidtown
