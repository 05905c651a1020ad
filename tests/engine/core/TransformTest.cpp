/*
 * Checks the rotation helpers in Math and the parenting, ordering and activation rules of
 * Transform. The rotation tests mostly compare where Forward and Up end up, since that shows axis
 * order and handedness where raw quaternion numbers would not. The Transform tests build small
 * trees under the engine fixture and compare world with local placement.
 */
#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

using TransformTest = EngineTest;

// Compares each axis on its own within 1e-4, so a failure shows which component is off as well as
// which case.
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// Both directions are needed, because forward alone can't show roll: a roll of 90 leaves forward
// at (0, 0, 1) and moves only up.
struct EulerCase {
    const char* name;
    Vector3 euler;
    Vector3 forward;
    Vector3 up;
};

}  // namespace

TEST(MathTest, EulerAnglesFollowTheLeftHandedConvention) {
    // The last row fixes the order of the axes. Pitch 90 sends forward to -Y and up to +Z, then
    // yaw 90 leaves -Y alone and turns +Z to +X. With yaw first, forward would end at +X instead.
    const EulerCase cases[] = {
        {"no turn looks along +Z", {0, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {"yaw 90 looks right", {0, 90, 0}, {1, 0, 0}, {0, 1, 0}},
        {"pitch 90 looks down", {90, 0, 0}, {0, -1, 0}, {0, 0, 1}},
        {"roll 90 tips up to the left", {0, 0, 90}, {0, 0, 1}, {-1, 0, 0}},
        {"Z then X then Y", {90, 90, 0}, {0, -1, 0}, {1, 0, 0}},
    };
    for (const auto& c : cases) {
        Quaternion q = Math::Euler(c.euler);
        ExpectNear(q * Math::Forward, c.forward, c.name);
        ExpectNear(q * Math::Up, c.up, c.name);
    }
}

TEST(MathTest, EulerAnglesReadBackTheRotation) {
    // Pitch 89 lies just short of 90, where yaw and roll turn about the same axis and can no
    // longer be told apart.
    const Vector3 angles[] = {{10, 20, 30}, {350, 45, 5}, {0, 270, 0}, {30, 0, 200}, {89, 10, 0}};
    for (const Vector3& a : angles) {
        Vector3 back = Math::EulerAngles(Math::Euler(a));
        Quaternion q1 = Math::Euler(a), q2 = Math::Euler(back);
        // Different angles can describe one rotation, so the rotations are compared. q and -q are
        // also the same rotation, with a dot product of -1, hence the abs.
        EXPECT_NEAR(std::abs(glm::dot(q1, q2)), 1.0f, 1e-4f) << a.x << "," << a.y << "," << a.z;
    }
    ExpectNear(Math::EulerAngles(Math::Euler(10, 20, 30)), {10, 20, 30}, "exact angles");
}

TEST(MathTest, LookRotationFacesTheDirectionWithUpKeptUp) {
    Quaternion q = Math::LookRotation({1, 0, 1});
    ExpectNear(q * Math::Forward, glm::normalize(Vector3(1, 0, 1)), "forward");
    ExpectNear(q * Math::Up, {0, 1, 0}, "up");
    ExpectNear(Math::EulerAngles(q), {0, 45, 0}, "yaw 45");
    // A zero vector gives no direction to face, and the result must leave forward at +Z rather
    // than turn into NaN.
    ExpectNear(Math::LookRotation({0, 0, 0}) * Math::Forward, {0, 0, 1}, "zero direction");
    // This direction is parallel to up, so up can't be kept and only forward is checked.
    ExpectNear(Math::LookRotation({0, 1, 0}) * Math::Forward, {0, 1, 0}, "straight up");
}

TEST_F(TransformTest, SetParentKeepsTheWorldPlacementOrTheLocalOne) {
    Transform* parent = GameObject::Create("Parent")->transform();
    parent->SetPosition({10, 0, 0});
    parent->SetEulerAngles({0, 90, 0});
    parent->SetLocalScale({2, 2, 2});
    Transform* child = GameObject::Create("Child")->transform();
    child->SetPosition({10, 0, 4});

    // The child lies 4 along world +Z from the parent. Yaw 90 turns local -X onto world +Z and the
    // scale of 2 halves the distance, which gives (-2, 0, 0).
    child->SetParent(parent, true);
    ExpectNear(child->position(), {10, 0, 4}, "world position kept");
    ExpectNear(child->localPosition(), {-2, 0, 0}, "local position under a turned, scaled parent");
    ExpectNear(child->lossyScale(), {1, 1, 1}, "world scale kept");

    Transform* other = GameObject::Create("Other")->transform();
    other->SetLocalPosition({1, 0, 0});
    // Local (1, 0, 0) is doubled by the scale, turned onto -Z by the yaw and added to the parent's
    // (10, 0, 0), which gives (10, 0, -2).
    other->SetParent(parent, false);
    ExpectNear(other->localPosition(), {1, 0, 0}, "local kept");
    ExpectNear(other->position(), {10, 0, -2}, "moved with the parent");
    ExpectNear(other->forward(), {1, 0, 0}, "turned with the parent");
}

TEST_F(TransformTest, SetParentRefusesCycles) {
    Transform* a = GameObject::Create("A")->transform();
    Transform* b = GameObject::Create("B", a)->transform();
    Transform* c = GameObject::Create("C", b)->transform();
    // C is below A, so either call would make A its own ancestor. Each is refused with one error
    // and the tree stays as it was.
    a->SetParent(c);
    a->SetParent(a);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(c->root(), a);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(TransformTest, SiblingOrderCanBeChanged) {
    Transform* root = GameObject::Create("Root")->transform();
    Transform* a = GameObject::Create("A", root)->transform();
    Transform* b = GameObject::Create("B", root)->transform();
    Transform* c = GameObject::Create("C", root)->transform();
    // The order goes from A, B, C to B, C, A.
    a->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(0), b);
    EXPECT_EQ(root->GetChild(2), a);
    EXPECT_EQ(a->GetSiblingIndex(), 2);
    // Now the order is C, B, A: the others move along and none is lost, so the count stays 3.
    c->SetSiblingIndex(0);
    EXPECT_EQ(root->GetChild(0), c);
    EXPECT_EQ(root->childCount(), 3);
    // One past the last child gives null.
    EXPECT_EQ(root->GetChild(3), nullptr);
    EXPECT_EQ(root->Find("A"), a);
    EXPECT_EQ(root->Find("Nope"), nullptr);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDisablesTheChild) {
    // Counts the calls, so a second OnDisable for the same change would fail too.
    struct Probe : Component {
        int disabled = 0;
        void OnDisable() override { ++disabled; }
    };
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    GameObject* item = GameObject::Create("Item");
    auto* probe = item->AddComponent<Probe>();
    // No frame runs before the checks, so SetParent itself must disable the components of the
    // item, which is still active in its own right.
    item->transform()->SetParent(hidden->transform());
    EXPECT_FALSE(item->activeInHierarchy());
    EXPECT_EQ(probe->disabled, 1);
}
