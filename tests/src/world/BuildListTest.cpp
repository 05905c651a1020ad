/*
 * Checks the registered scene list and that the menu at its first index loads without warnings or
 * errors. Both tests register the list themselves before asking the scene manager about it.
 */
#include "src/world/BuildList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "src/scenes/SceneLoadManager.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace bidtown;
using testing_support::EngineTest;

namespace {

using BuildListTest = EngineTest;

TEST_F(BuildListTest, TheBuildHoldsTheMenuThenTheTownAndTheRenderTestOnlyByName) {
    BuildList::Register();
    // The loader's "next index, held at the last" rule counts on exactly these two.
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 2);
    EXPECT_EQ(SceneManager::BuildIndexOf("MainMenu"), 0);
    EXPECT_EQ(SceneManager::BuildIndexOf("Town"), 1);
    // An index of -1 means the scene has no place in the numbered order, though it can still be
    // found by name.
    EXPECT_EQ(SceneManager::BuildIndexOf("RenderTest"), -1);
    EXPECT_TRUE(SceneManager::HasScene("RenderTest"));
}

TEST_F(BuildListTest, TheMenuBuildsCleanWithItsLoaderKeptAcrossLoads) {
    BuildList::Register();
    SceneManager::LoadScene(0);
    Frames(3);
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
    SceneLoadManager* loader = SceneLoadManager::Instance();
    ASSERT_NE(loader, nullptr);
    // Belonging to the persistent scene is what lets the loader outlive the menu when another
    // scene is loaded.
    EXPECT_EQ(loader->gameObject()->scene(), SceneManager::PersistentScene());
    ASSERT_NE(GameObject::Find("MenuControls"), nullptr);
}

}  // namespace
