/*
 * Checks that an object created with a name reports that name back.
 */
#include "support/EngineTest.h"

#include "engine/core/GameObject.h"

using namespace engine;
using testing_support::EngineTest;

TEST_F(EngineTest, Placeholder) {
    GameObject* go = GameObject::Create("A");
    EXPECT_EQ(go->name(), "A");
}
