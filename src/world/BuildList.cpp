#include "src/world/BuildList.h"

#include "engine/core/SceneManager.h"
#include "src/world/ShowroomScene.h"

namespace bidtown {

void BuildList::Register() {
    engine::SceneManager::ClearBuildList();
    engine::SceneManager::AddToBuildList("Showroom", &ShowroomScene::Build);
}

}  // namespace bidtown
