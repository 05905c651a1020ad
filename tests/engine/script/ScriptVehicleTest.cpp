/*
 * Runs short scripts against a scene in which a tagged player can sit in a truck, and checks which
 * of the two the script commands act on. The fixture builds ground, truck and player, then
 * registers two named places for the scripts to refer to. A test runs one script on foot, seats
 * the player, then runs a second one and reads the transforms directly to confirm what the script
 * reported.
 */
#include "engine/core/Places.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/VehicleButton.h"
#include "engine/physics/VehicleController.h"
#include "engine/physics/VehicleEnterExit.h"
#include "engine/script/ScriptRunner.h"
#include "support/ScriptRun.h"

using namespace engine;

namespace testing_support {
namespace {

/// A player tagged "Player" seated in a truck by its enter/exit component: the harness finds
/// both without knowing either.
class ScriptVehicleTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // One unit thick and centred at -0.5, so its top face lies at y = 0, the height of the
        // player's feet.
        Box("Ground", {0.0f, -0.5f, 0.0f}, {400.0f, 1.0f, 400.0f});
        truck = GameObject::Create("Truck");
        truck->transform()->SetPosition({0.0f, 1.0f, 0.0f});
        truck->AddComponent<BoxCollider>()->size = {1.9f, 0.8f, 4.6f};
        truck->AddComponent<Rigidbody>()->mass = 1200.0f;
        auto* vehicle = truck->AddComponent<VehicleController>();
        for (Ref<VehicleButton>* b : {&vehicle->gasButton, &vehicle->brakeButton, &vehicle->leftButton, &vehicle->rightButton})
            *b = GameObject::Create("Button")->AddComponent<VehicleButton>();
        player = GameObject::Create("Walker");
        player->SetTag("Player");
        player->transform()->SetPosition({-2.6f, 0.0f, 0.0f});
        player->AddComponent<CharacterController>()->center = {0.0f, 1.0f, 0.0f};
        GameObject* eye = GameObject::Create("Eye", player->transform());
        eye->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
        // Both the eye and the truck's origin are at y = 1, so the gaze runs level into the
        // truck's side.
        eye->transform()->SetRotation(Math::LookRotation(truck->transform()->position() - eye->transform()->position()));
        seat = player->AddComponent<VehicleEnterExit>();
        seat->eye = eye->transform();
        Places::Add("Start", {-2.6f, 0.0f, 0.0f});
        Places::Add("Lot", {60.0f, 1.0f, 40.0f}, {0.0f, 90.0f, 0.0f});
        Seconds(0.5f);
    }

    static std::unique_ptr<ScriptRunner> Run(const std::string& text) { return RunScript(text); }

    GameObject* truck = nullptr;
    GameObject* player = nullptr;
    VehicleEnterExit* seat = nullptr;
};

TEST_F(ScriptVehicleTest, WhileDrivingNearAndWarpActOnTheVehicle) {
    auto walking = Run("expect state player.inVehicle == false and near Start 0.5\n");
    // The message is evaluated only when the expectation fails, so failure() is not dereferenced
    // after a passing run.
    EXPECT_TRUE(walking->passed()) << walking->failure()->seen;

    ASSERT_TRUE(seat->EnterVehicle());
    // The radius grows from 0.5 to 3 because the truck stands 2.6 to the side of Start and about 1
    // above it, roughly 2.79 away.
    auto driving = Run(
        "expect state player.inVehicle == true and near Start 3\n"
        "warp Lot\n"
        "frames 30\n"
        "expect near Lot 0.5\n");
    EXPECT_TRUE(driving->passed()) << driving->failure()->seen;
    EXPECT_NEAR(truck->transform()->position().x, 60.0f, 0.5f) << "the truck moved, not the seated player alone";
    EXPECT_NEAR(truck->transform()->eulerAngles().y, 90.0f, 1.0f);
    EXPECT_TRUE(player->transform()->IsChildOf(truck->transform())) << "the driver rides along";
}

}  // namespace
}  // namespace testing_support
