#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "src/world/Scenery.h"
#include "support/EngineTest.h"

using namespace bidtown;
using namespace engine;
using testing::UnorderedElementsAreArray;
using testing_support::EngineTest;

namespace {

using SceneryTest = EngineTest;

const Vector3 kAt{10.0f, 0.0f, -4.0f};
constexpr float kYaw = 37.0f;

struct PieceCase {
    const char* name;
    std::function<void(Transform*)> build;
    /// The objects that may be bumped into; every other part is only seen.
    std::vector<std::string> solid;
};

/// The world-space box round every drawn part under `root`.
void DrawnBounds(GameObject* root, Vector3& lo, Vector3& hi) {
    lo = Vector3(std::numeric_limits<float>::max());
    hi = Vector3(std::numeric_limits<float>::lowest());
    for (MeshRenderer* r : root->GetComponentsInChildren<MeshRenderer>()) {
        const Vector3 a = r->mesh->boundsMin(), b = r->mesh->boundsMax();
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 p = r->transform()->TransformPoint(
                {corner & 1 ? b.x : a.x, corner & 2 ? b.y : a.y, corner & 4 ? b.z : a.z});
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    }
}

// Every piece stands on the ground at its place, whatever it is turned to, and only the parts
// meant to stop a walker or a truck have colliders.
TEST_F(SceneryTest, PiecesStandOnTheGroundAtTheirPlaceWithCollidersOnlyWhereMeant) {
    const PieceCase cases[] = {
        {"backdrop house", [](Transform* p) { Scenery::House(p, kAt, kYaw, {7.0f, 4.0f, 6.0f}, Color(1.0f), Color(0.5f)); }, {}},
        {"town house", [](Transform* p) { Scenery::House(p, kAt, kYaw, HouseStyle{.size = {10.0f, 3.8f, 9.0f}, .solid = true}); },
         {"Walls"}},
        {"town shop",
         [](Transform* p) { Scenery::House(p, kAt, kYaw, HouseStyle{.size = {11.0f, 5.5f, 10.0f}, .shop = true, .solid = true}); },
         {"Walls"}},
        {"tree", [](Transform* p) { Scenery::Tree(p, kAt, 6.0f, Color(0.3f, 0.6f, 0.3f, 1.0f), kYaw); }, {}},
        {"lamp", [](Transform* p) { Scenery::Lamp(p, kAt, kYaw); }, {}},
        {"car", [](Transform* p) { Scenery::Car(p, kAt, kYaw, Color(0.2f, 0.3f, 0.7f, 1.0f)); }, {"Body"}},
        {"truck", [](Transform* p) { Scenery::Truck(p, kAt, kYaw, Color(0.8f, 0.2f, 0.2f, 1.0f)); }, {}},
        {"road", [](Transform* p) { Scenery::Road(p, kAt, kYaw, 30.0f, 6.0f); }, {}},
        {"storage row", [](Transform* p) { Scenery::StorageRow(p, kAt, kYaw, 3, Color(1.0f, 0.6f, 0.2f, 1.0f)); }, {}},
    };
    for (const PieceCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* root = GameObject::Create("Holder");
        c.build(root->transform());
        Vector3 lo, hi;
        DrawnBounds(root, lo, hi);
        EXPECT_NEAR(lo.y, 0.0f, 0.05f);
        // Centred on its place, give or take a lamp's arm or a tree's lopsided crown.
        EXPECT_NEAR((lo.x + hi.x) * 0.5f, kAt.x, 1.0f);
        EXPECT_NEAR((lo.z + hi.z) * 0.5f, kAt.z, 1.0f);
        std::vector<std::string> solid;
        for (Collider* collider : root->GetComponentsInChildren<Collider>()) solid.push_back(collider->gameObject()->name());
        std::sort(solid.begin(), solid.end());
        solid.erase(std::unique(solid.begin(), solid.end()), solid.end());
        EXPECT_THAT(solid, UnorderedElementsAreArray(c.solid));
    }
}

}  // namespace
