/*
 * Builds a small scene of boxes and merges it, then checks what MergeStatic folds into shared
 * meshes and what it leaves alone. The pieces differ in one respect each, such as having a
 * collider, another colour, transparency or a place on the keep-out list.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "src/world/WorldKit.h"
#include "support/EngineTest.h"

using namespace bidtown;
using namespace engine;
using testing_support::EngineTest;

using WorldKitTest = EngineTest;

TEST_F(WorldKitTest, MergingKeepsCollidersAndMovingPartsAndPutsEveryVertexWhereItWas) {
    const Color red{1.0f, 0.0f, 0.0f, 1.0f}, blue{0.0f, 0.0f, 1.0f, 1.0f};
    GameObject* root = WorldKit::Node("Root", nullptr, {10.0f, 0.0f, 0.0f});
    GameObject* wall = WorldKit::Block("Wall", root->transform(), {0.0f, 1.0f, 5.0f}, {4.0f, 2.0f, 0.2f}, red, {0.0f, 90.0f, 0.0f});
    WorldKit::Box("Trim", root->transform(), {3.0f, 0.5f, 0.0f}, {1.0f, 1.0f, 1.0f}, red);
    WorldKit::Box("Sign", root->transform(), {-3.0f, 0.5f, 0.0f}, {1.0f, 1.0f, 1.0f}, blue);
    GameObject* door = WorldKit::Block("Door", root->transform(), {0.0f, 1.0f, 0.0f}, {3.0f, 2.0f, 0.1f}, red);
    GameObject* glass = WorldKit::Box("Glass", root->transform(), {0.0f, 1.0f, -3.0f}, Vector3(1.0f), {1.0f, 1.0f, 1.0f, 0.5f});
    // Taken before the merge as the reference. The wall is turned and its root is shifted, so a
    // merge that ignored either would move this corner.
    const Vector3 wallCorner = wall->transform()->TransformPoint({0.5f, 0.5f, 0.5f});

    // The door is named in the list of parts to leave out; it shares the wall's colour, so nothing
    // else would keep it separate.
    WorldKit::MergeStatic(root, {door->transform()}, 100.0f);

    EXPECT_EQ(root->transform()->Find("Trim"), nullptr) << "nothing left on it, so it went";
    ASSERT_NE(root->transform()->Find("Wall"), nullptr);
    EXPECT_EQ(wall->GetComponent<MeshRenderer>(), nullptr);
    EXPECT_NE(wall->GetComponent<BoxCollider>(), nullptr) << "still solid";
    EXPECT_NE(door->GetComponent<MeshRenderer>(), nullptr) << "the door lifts: not merged";
    EXPECT_NE(glass->GetComponent<MeshRenderer>(), nullptr) << "see-through: not merged";

    Transform* merged = root->transform()->Find("Merged");
    ASSERT_NE(merged, nullptr);
    ASSERT_EQ(merged->childCount(), 2) << "one mesh per colour";
    const MeshRenderer* reds = merged->GetChild(0)->GetComponent<MeshRenderer>();
    EXPECT_EQ(reds->material()->color(), red);
    // A box has 24 vertices, four for each of six faces, so two boxes give 48; a merged door would
    // make it 72.
    EXPECT_EQ(reds->mesh->vertices.size(), 48u) << "the wall and the trim";
    bool found = false;
    for (const Vector3& v : reds->mesh->vertices) found = found || glm::length(merged->GetChild(0)->TransformPoint(v) - wallCorner) < 1e-4f;
    EXPECT_TRUE(found) << "the wall's corner is where it stood";
}
