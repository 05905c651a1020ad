/*
 * Picks up, carries, drops and loads items in the loaded town, with the player placed by hand and
 * the buttons invoked directly. Aiming lets the interaction component notice an item, the pick-up
 * button hangs it at the eye, and the drop button leaves it to physics. An item that lands in the
 * truck's bed joins the inventory and is jointed to the truck. Frames have to run between turning
 * and pressing, because a press acts on what the last detection saw. Other tests cover the dealer,
 * the glow and the tutorial's limits.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/render/VirtualCamera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "src/auction/AuctionGroup.h"
#include "src/auction/AuctionItem.h"
#include "src/auction/ItemFactory.h"
#include "src/core/GameLayers.h"
#include "src/game/InventoryManager.h"
#include "src/player/ItemHighlighter.h"
#include "src/player/AnimateGlow.h"
#include "src/player/CameraLook.h"
#include "src/player/ItemCollision.h"
#include "src/player/PlayerItemInteraction.h"
#include "src/tutorial/InstructionManager.h"
#include "src/tutorial/TutorialManager.h"
#include "support/TownFixture.h"

using namespace bidtown;
using namespace engine;

namespace {


/// The real town past the tutorial with the first group's lot lying in the parking lot, as a
/// won lot lies in its unit; the player is moved and turned by hand, as the look would.
class ItemCarryingTest : public testing_support::TownFixture {
protected:
    void SetUp() override {
        TownFixture::SetUp();
        LoadTownPastTutorial();
        Frames(1);
        hands = Record().player->GetComponent<PlayerItemInteraction>();
        ASSERT_NE(hands, nullptr);
        MakeLot();
    }
    /// The first group's lot on the ground 8 m behind the truck, settled.
    void MakeLot() {
        lot = ItemFactory::CreateItemGroup("ItemsGroup1");
        ASSERT_NE(lot, nullptr);
        items = lot->AuctionItems();
        // The product sets the height to 0 and keeps x and z, so the lot starts on the ground
        // whatever height the truck's origin has.
        lot->transform()->SetPosition(TruckT()->TransformPoint({0.0f, 0.0f, -8.0f}) * Vector3(1.0f, 0.0f, 1.0f));
        Seconds(0.5f);
    }

    /// Kept apart from the lot, which goes once its last item is taken out.
    AuctionItem* Item(int index) const { return items[index].Get(); }
    static GameObject* Player() { return Record().player.Get(); }
    static Transform* Eye() { return Record().playerCamPos->transform(); }
    static InventoryManager& Inventory() { return *GameManager::Instance()->inventoryManager; }

    /// Stands the player at `feet` and turns the view to `target`, then lets the detection
    /// step see it.
    /// The view turns first, so a held item swings up before it is carried over there.
    void StandAndLookAt(Vector3 feet, Vector3 target) {
        // The eye's future position is the new feet plus its present offset from the body, so the
        // angles are right for the place the player is about to stand.
        Turn(feet + (Eye()->position() - Player()->transform()->position()), target);
        Player()->transform()->SetPosition(feet);
        Frames(3);
    }
    void LookAt(Vector3 target) {
        Turn(Eye()->position(), target);
        Frames(3);
    }
    static void Turn(Vector3 eye, Vector3 target) {
        // Yaw is measured from +z towards +x, and pitch is negated because a positive one tilts
        // down. A target 3.5 m ahead and 3.5 m below the eye gives yaw 0 and pitch 45.
        const Vector3 d = target - eye;
        const float yaw = glm::degrees(std::atan2(d.x, d.z));
        const float pitch = -glm::degrees(std::atan2(d.y, std::hypot(d.x, d.z)));
        Player()->transform()->SetRotation(Math::Euler(0.0f, yaw, 0.0f));
        // Set after the body, because the eye moves with it and turning the body later would swing
        // the view off the target. The body takes the yaw alone and stays upright.
        Eye()->SetRotation(Math::Euler(pitch, yaw, 0.0f));
    }
    /// The middle of an item's collider.
    static Vector3 CentreOf(const AuctionItem* item) {
        const auto* box = item->GetComponent<BoxCollider>();
        return item->transform()->TransformPoint(box->center);
    }
    /// Stands 3.5 m south of the item, looking at it.
    void AimAt(const AuctionItem* item) {
        const Vector3 at = CentreOf(item);
        StandAndLookAt({at.x, 0.0f, at.z - 3.5f}, at);
    }
    /// Carries the item from where it lies and, standing beside the truck clear of its side,
    /// looks up at a point over the bed (truck space) until the item hangs there, and drops
    /// it; then waits a second for it to settle.
    void LoadOntoBed(AuctionItem* item, Vector3 bedPoint) {
        AimAt(item);
        // A failed assertion in a helper leaves the helper but not the test, so the callers check
        // the inventory or the joints afterwards.
        ASSERT_TRUE(Shown(hands->pickUpBtn)) << item->ItemName();
        Press(hands->pickUpBtn);
        const Vector3 feet = TruckT()->TransformPoint({1.7f, 0.0f, bedPoint.z});
        const Vector3 spot = TruckT()->TransformPoint(bedPoint);
        const float across = std::hypot(spot.x - feet.x, spot.z - feet.z);
        // The held item hangs at the hold distance along the view, so that distance is the slanted
        // side and the height above the eye follows from it. With 1.7 m across, 2.24 gives about
        // 1.46 m and 3.0 gives about 2.47 m. The distance is read after the press, which sets it
        // for this item. A spot farther across than the hold distance has no solution and yields
        // NaN.
        const float rise = std::sqrt(hands->itemHoldDistance * hands->itemHoldDistance - across * across);
        const float eyeHeight = Eye()->position().y - Player()->transform()->position().y;
        // The item is let go at the height worked out above, not at bedPoint's y, and falls onto
        // the bed from there.
        StandAndLookAt({feet.x, 0.0f, feet.z}, {spot.x, eyeHeight + rise, spot.z});
        Press(hands->dropBtn);
        Seconds(1.0f);
    }
    static Transform* TruckT() { return GameManager::Instance()->playerVehicle->transform(); }
    static Rigidbody* TruckBody() { return GameManager::Instance()->playerVehicle->GetComponent<Rigidbody>(); }
    static bool Shown(const Ref<Button>& button) { return button && button->gameObject()->activeInHierarchy(); }
    static void Press(const Ref<Button>& button) { button->onClick.Invoke(); }

    AuctionGroup* lot = nullptr;
    std::vector<Ref<AuctionItem>> items;
    PlayerItemInteraction* hands = nullptr;
};

TEST_F(ItemCarryingTest, AimingOffersTheItemAndWalkingAwayForgetsIt) {
    AimAt(Item(0));
    // Aiming alone fills heldItem, before any press; it names the item a press would take, not one
    // already in the hand.
    EXPECT_EQ(hands->heldItem.Get(), Item(0)->gameObject());
    EXPECT_TRUE(Shown(hands->pickUpBtn));
    EXPECT_TRUE(Shown(hands->interactionHand));
    const TextLabel* name = UIManager::Instance()->currentItemNameTxt.Get();
    EXPECT_TRUE(name->gameObject()->activeSelf());
    EXPECT_EQ(name->text(), Item(0)->ItemName());

    // Straight on to the neighbour: that one is what a press takes now.
    AimAt(Item(2));
    EXPECT_EQ(hands->heldItem.Get(), Item(2)->gameObject());
    EXPECT_EQ(name->text(), Item(2)->ItemName());

    // The player stands south of the item facing north, so this point behind and above him turns
    // the view right round to where no item lies.
    LookAt(Eye()->position() + Vector3(0.0f, 2.0f, -10.0f));
    EXPECT_FALSE(hands->heldItem);
    EXPECT_FALSE(hands->heldItemRb);
    EXPECT_FALSE(hands->item);
    EXPECT_FALSE(name->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(hands->pickUpBtn));
}

TEST_F(ItemCarryingTest, CarryingHoldsTheItemInViewOnTheHeldLayerAndDroppingPutsItBack) {
    struct Case {
        int item;
        float holdDistance;
    };
    // The lamp and the toolbox are small (held close); the chair and the microwave use the
    // scene's distance, also straight after a small one.
    for (const Case c : {Case{1, 2.24f}, Case{0, 3.0f}, Case{2, 2.24f}, Case{4, 3.0f}}) {
        SCOPED_TRACE(Item(c.item)->ItemName());
        AuctionItem* item = Item(c.item);
        AimAt(item);
        ASSERT_TRUE(Shown(hands->pickUpBtn));
        Press(hands->pickUpBtn);

        EXPECT_TRUE(hands->isPlayerHandOccupied);
        EXPECT_TRUE(GameManager::Instance()->cannotEnterVehicle);
        EXPECT_FLOAT_EQ(hands->itemHoldDistance, c.holdDistance);
        const Transform* t = item->transform();
        EXPECT_EQ(t->parent(), Eye());
        const auto* pose = item->GetComponent<ItemCollision>();
        // The height comes from the item's own pose and the depth from the hold distance, both in
        // the eye's space.
        EXPECT_FLOAT_EQ(t->localPosition().y, pose->ItemPickedUpPosition().y);
        EXPECT_FLOAT_EQ(t->localPosition().z, c.holdDistance);
        EXPECT_TRUE(item->GetComponent<Rigidbody>()->isKinematic);
        // The layer has to reach each rendered part: one left on the old layer would be treated as
        // a loose item while the rest is in the hand.
        for (const MeshRenderer* part : item->GetComponentsInChildren<MeshRenderer>())
            EXPECT_EQ(part->gameObject()->layer(), GameLayers::kHeldItem) << part->name();
        EXPECT_TRUE(Record().pickedItemViewCam->gameObject()->activeInHierarchy());
        EXPECT_FALSE(Shown(hands->pickUpBtn));
        EXPECT_TRUE(Shown(hands->dropBtn));
        Frames(10);

        Press(hands->dropBtn);
        EXPECT_FALSE(hands->isPlayerHandOccupied);
        EXPECT_FALSE(GameManager::Instance()->cannotEnterVehicle);
        EXPECT_EQ(t->parent(), nullptr);
        // The item is let go on the view axis at the hold distance, so the pose's height offset no
        // longer counts. This is compared before a frame runs, while gravity has not moved it yet.
        const Vector3 expected = Eye()->position() + Eye()->forward() * c.holdDistance;
        EXPECT_LT(glm::length(t->position() - expected), 1e-4f);
        EXPECT_FALSE(item->GetComponent<Rigidbody>()->isKinematic);
        for (const MeshRenderer* part : item->GetComponentsInChildren<MeshRenderer>())
            EXPECT_EQ(part->gameObject()->layer(), GameLayers::kLooseItem) << part->name();
        EXPECT_FALSE(Record().pickedItemViewCam->gameObject()->activeInHierarchy());
        EXPECT_FALSE(Shown(hands->dropBtn));
        // Time to fall and settle before the next case aims at its own item.
        Seconds(1.5f);
    }
    // With empty hands a drop logs an error and returns.
    hands->DropItem();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "heldItem is null"));
}

TEST_F(ItemCarryingTest, TakingTheLastItemOutOfALotDestroysTheLotAndNotTheItem) {
    // The reference turns false once the lot is destroyed, which the plain pointer could not show.
    const Ref<AuctionGroup> group(lot);
    // Leaves items 0 and 1, so the first pick-up takes one of two and the second takes the last.
    for (int i = 2; i < 6; ++i) Destroy(Item(i)->gameObject());
    Frames(1);
    AimAt(Item(0));
    Press(hands->pickUpBtn);
    Frames(1);
    EXPECT_TRUE(group) << "a lot with an item in it stays";
    // A dropped item does not go back into the lot, so item 1 is now the last one inside.
    Press(hands->dropBtn);
    Seconds(1.0f);

    AimAt(Item(1));
    Press(hands->pickUpBtn);
    Frames(1);
    EXPECT_FALSE(group);
    ASSERT_TRUE(items[1]);
    EXPECT_EQ(Item(1)->transform()->parent(), Eye());
    Press(hands->dropBtn);
    Frames(1);
    // Both items outlive the lot, because each was moved out from under it before it was
    // destroyed.
    EXPECT_TRUE(items[0] && items[1]);
    EXPECT_EQ(Item(1)->transform()->parent(), nullptr);
}

TEST_F(ItemCarryingTest, LookingDownIsLimitedWhileCarrying) {
    CameraLook& look = *Player()->GetComponent<CameraLook>();
    // Drags turn the view while a finger is down, so the press has to come first.
    look.OnLookPress();
    auto lookDownFar = [&] {
        // Far beyond any limit, so the angle returned is the limit in force at that moment.
        look.OnLookDrag({0.0f, -100000.0f});
        return look.verticalRotation;
    };
    AimAt(Item(0));
    Press(hands->pickUpBtn);
    EXPECT_FLOAT_EQ(lookDownFar(), 32.0f);
    Press(hands->dropBtn);
    EXPECT_FLOAT_EQ(lookDownFar(), look.downwardRotationLimit);
}

TEST_F(ItemCarryingTest, ANoDropSurfaceAheadHidesTheDropButton) {
    AimAt(Item(0));
    Press(hands->pickUpBtn);
    ASSERT_TRUE(Shown(hands->dropBtn));
    const Vector3 eye = Eye()->position();
    GameObject* counter = GameObject::Create("Counter");
    counter->SetLayer(GameLayers::kNoDropSurface);
    // Six metres east at eye height; being 1 m thick, its near face is 5.5 m away. The later look
    // goes the opposite way, so the button's return comes from the view alone.
    counter->transform()->SetPosition(eye + Vector3(6.0f, 0.0f, 0.0f));
    counter->AddComponent<BoxCollider>()->size = Vector3(1.0f, 3.0f, 3.0f);
    LookAt(counter->transform()->position());
    EXPECT_FALSE(Shown(hands->dropBtn));
    LookAt(eye + Vector3(-6.0f, 0.0f, 0.0f));
    EXPECT_TRUE(Shown(hands->dropBtn));
}

TEST_F(ItemCarryingTest, GettingIntoTheVehicleHidesTheCarryingButtons) {
    AimAt(Item(0));
    ASSERT_TRUE(Shown(hands->pickUpBtn));
    // The event is raised by hand and no frame follows, so hiding the buttons is the work of its
    // handler and not of the next detection step.
    UIManager::OnPlayerEnteredVehicle.Raise(true);
    EXPECT_FALSE(Shown(hands->pickUpBtn));
    EXPECT_FALSE(Shown(hands->dropBtn));
}

TEST_F(ItemCarryingTest, WonItemsGlowAndATakenItemStopsGlowing) {
    for (const auto& item : lot->AuctionItems()) ItemHighlighter::EnableItemHighlight(item.Get());
    // Long enough for the pulse to leave zero: it waits half a second before its first step.
    Seconds(1.0f);
    for (const auto& item : lot->AuctionItems()) {
        const auto* renderer = item->GetComponent<MeshRenderer>();
        ASSERT_EQ(renderer->materials.size(), 2u) << item->ItemName();
        EXPECT_EQ(renderer->materials[1]->shader, ShaderKind::GlowOutline);
        EXPECT_GT(renderer->materials[1]->GetColor("_EmissionColor").w, 0.0f) << "pulsing";
    }
    AimAt(Item(0));
    Press(hands->pickUpBtn);
    // Checked straight after the press: picking up switches the glow off at once and its added
    // material goes with it.
    EXPECT_FALSE(Item(0)->GetComponent<AnimateGlow>()->enabled());
    EXPECT_EQ(Item(0)->GetComponent<MeshRenderer>()->materials.size(), 1u);
}

TEST_F(ItemCarryingTest, AnItemDroppedOnTheBedIsCountedAtOnceAndJointedAMomentLater) {
    AuctionItem* item = Item(2);
    AimAt(item);
    Press(hands->pickUpBtn);
    const Vector3 drop = TruckT()->TransformPoint({0.0f, 0.4f, -1.3f}) + Vector3(0.0f, 0.5f, 0.0f);
    const float rise = drop.y - Eye()->position().y;
    // Puts the eye exactly 2.24 m from the drop point, the toolbox's hold distance: that length is
    // the slanted side, the rise is one leg and the step back south is the other.
    StandAndLookAt({drop.x, 0.0f, drop.z - std::sqrt(2.24f * 2.24f - rise * rise)}, drop);
    Press(hands->dropBtn);

    const Transform* holder = GameManager::Instance()->itemsInTruckHolder.Get();
    // Stops on the very frame the item is taken into the holder, so the joint's delay is timed
    // from there. The cap of 120 frames turns an item that misses the bed into a failure instead
    // of an endless loop.
    for (int frame = 0; frame < 120 && item->transform()->parent() != holder; ++frame) Frames(1);
    ASSERT_EQ(item->transform()->parent(), holder) << "the toolbox never came into the bed";
    EXPECT_TRUE(log.Contains(LogLevel::Info, "add fixing joint"));
    ASSERT_NE(Inventory().GetInventoryItems(), nullptr);
    EXPECT_EQ(Inventory().GetInventoryItems()->size(), 1u);
    EXPECT_EQ(item->GetComponent<FixedJoint>(), nullptr);
    // Two waits around the delay of 0.09 s: no joint after 0.07 s, one after 0.11 s.
    Seconds(0.07f);
    EXPECT_EQ(item->GetComponent<FixedJoint>(), nullptr) << "jointed before 0.09 s";
    Seconds(0.04f);
    const auto* joint = item->GetComponent<FixedJoint>();
    ASSERT_NE(joint, nullptr) << "no joint 0.11 s after entry";
    EXPECT_EQ(joint->connectedBody.Get(), TruckBody());
    // With no finite limit the joint does not give way to any force, however hard the ride.
    EXPECT_TRUE(std::isinf(joint->breakForce) && std::isinf(joint->breakTorque));
    const auto* body = item->GetComponent<Rigidbody>();
    EXPECT_EQ(body->interpolation, RigidbodyInterpolation::Interpolate);
    EXPECT_EQ(body->collisionDetectionMode, CollisionDetectionMode::Continuous);
}

TEST_F(ItemCarryingTest, AnItemKnockedOffTheBedLeavesTheInventoryFallsAndRestsAndGlowsAgain) {
    AuctionItem* item = Item(4);
    LoadOntoBed(item, {0.0f, 0.4f, -1.3f});
    ASSERT_NE(Inventory().GetInventoryItems(), nullptr) << "the microwave is not on the bed";
    // Shoved over the side, as a falling pile might.
    Destroy(item->GetComponent<FixedJoint>());
    auto* body = item->GetComponent<Rigidbody>();
    Frames(1);
    // Upwards as well as sideways, so that it clears the side of the bed.
    body->velocity = Vector3(-3.0f, 5.0f, 0.0f);
    Seconds(0.5f);
    EXPECT_FALSE(item->GetComponent<ItemCollision>()->itemIsStillInVehicle);
    // An empty inventory is reported as null and not as an empty list, which is why the tests
    // check the pointer before asking for a size.
    EXPECT_EQ(Inventory().GetInventoryItems(), nullptr);
    Seconds(3.0f);
    EXPECT_LT(glm::length(body->velocity), 0.05f) << "still moving on the ground";
    EXPECT_LT(item->transform()->position().y, 0.3f) << "not on the ground";
    EXPECT_GT(std::abs(item->transform()->position().x - TruckT()->position().x), 1.0f) << "not off the truck";
    EXPECT_TRUE(item->GetComponent<AnimateGlow>()->enabled());
}

TEST_F(ItemCarryingTest, TheSixItemsOfTheFirstLotFitOnTheBedAndRideAlongOverTheKerbs) {
    // Two columns of three, tailgate to cab.
    const Vector3 places[6] = {{-0.42f, 0.4f, -2.05f}, {0.42f, 0.4f, -2.05f}, {-0.42f, 0.4f, -1.3f},
                               {0.42f, 0.4f, -1.3f},   {-0.42f, 0.4f, -0.55f}, {0.42f, 0.4f, -0.55f}};
    // Loaded on Main Street, heading north.
    UseStandInPedals();
    truck->driver = GameObject::Find("TestPedals");
    PlaceTruck({2.5f, 0.0f, -70.0f}, Math::Forward);
    Seconds(1.0f);
    // A second lot is needed because lots are placed relative to the truck, which has just moved.
    // From here Item() refers to the new one.
    MakeLot();
    const Vector3 parked = TruckT()->position();
    for (int i = 0; i < 6; ++i) LoadOntoBed(Item(i), places[i]);
    EXPECT_LT(glm::length(TruckT()->position() - parked), 0.05f) << "loading pushed the truck";
    ASSERT_NE(Inventory().GetInventoryItems(), nullptr);
    ASSERT_EQ(Inventory().GetInventoryItems()->size(), 6u);
    std::vector<Vector3> onBed;
    for (int i = 0; i < 6; ++i) {
        EXPECT_NE(Item(i)->GetComponent<FixedJoint>(), nullptr) << Item(i)->ItemName();
        // Kept in the truck's own space, where driving and turning cancel out and only movement on
        // the bed remains.
        onBed.push_back(TruckT()->InverseTransformPoint(Item(i)->transform()->position()));
    }

    // Up to full speed on Main Street, then over the kerb where no car is parked, short of the
    // z = 140 crossing.
    gas->SetHeld(true);
    // The loops that wait for the truck are capped in frames, so a truck that never gets there
    // fails the check after the loop instead of hanging the test.
    for (int i = 0; i < 600 && truck->speed < 98.0f; ++i) Frames(1);
    EXPECT_GT(truck->speed, 95.0f);
    float worst = 0.0f;
    auto measure = [&] {
        for (int k = 0; k < 6; ++k) {
            const Vector3 local = TruckT()->InverseTransformPoint(Item(k)->transform()->position());
            // Keeps the largest shift of any item in any measured frame, so a brief jolt counts
            // even if the item returns to its place.
            worst = std::max(worst, glm::length(local - onBed[k]));
        }
    };
    for (int i = 0; i < 600 && TruckT()->position().z < 126.0f; ++i) {
        Frames(1);
        measure();
    }
    right->SetHeld(true);
    for (int i = 0; i < 120 && TruckT()->position().x < 9.0f; ++i) {
        // Thirty frames of steering, then straight on at the new angle until x reaches 9 or the
        // frames run out.
        if (i == 30) right->SetHeld(false);
        Frames(1);
        measure();
    }
    EXPECT_GT(TruckT()->position().x, 6.5f) << "the drive should have crossed the kerb";
    EXPECT_LT(worst, 0.01f) << "an item moved on the bed (jitter or a joint giving way)";
    EXPECT_EQ(Inventory().GetInventoryItems()->size(), 6u);
}

TEST_F(ItemCarryingTest, AnItemLyingOnTopOfTheLoadIsLoadedRidesAlongAndLeavesTheInventoryWhenTakenOff) {
    // The chair stands taller than the bed's volume: the microwave put on it never comes into it.
    UseStandInPedals();
    truck->driver = GameObject::Find("TestPedals");
    PlaceTruck({2.5f, 0.0f, -70.0f}, Math::Forward);
    Seconds(1.0f);
    MakeLot();
    AuctionItem* chair = Item(0);
    AuctionItem* microwave = Item(4);
    LoadOntoBed(chair, {0.0f, 0.4f, -1.3f});
    // Dropped over the same point as the chair, so it comes down on top of it.
    LoadOntoBed(microwave, {0.0f, 0.4f, -1.3f});
    const Vector3 onTop = TruckT()->InverseTransformPoint(microwave->transform()->position());
    // Confirms the setup: a microwave that slid off beside the chair would be an ordinary load and
    // prove nothing here.
    ASSERT_GT(onTop.y, 1.0f) << "the microwave is not on the chair";
    ASSERT_NE(Inventory().GetInventoryItems(), nullptr);
    EXPECT_EQ(Inventory().GetInventoryItems()->size(), 2u);
    EXPECT_EQ(microwave->transform()->parent(), GameManager::Instance()->itemsInTruckHolder.Get());
    ASSERT_NE(microwave->GetComponent<FixedJoint>(), nullptr);

    gas->SetHeld(true);
    for (int i = 0; i < 600 && truck->speed < 60.0f; ++i) Frames(1);
    gas->SetHeld(false);
    // Speeding up and then braking pulls the load both ways, so a weak hold in either direction
    // would show as a shift.
    brake->SetHeld(true);
    for (int i = 0; i < 300 && truck->speed > 1.0f; ++i) Frames(1);
    brake->SetHeld(false);
    EXPECT_LT(glm::length(TruckT()->InverseTransformPoint(microwave->transform()->position()) - onTop), 0.01f)
        << "the microwave moved on the load";
    ASSERT_EQ(Inventory().GetInventoryItems()->size(), 2u);

    Seconds(1.0f);
    AimAt(microwave);
    ASSERT_TRUE(Shown(hands->pickUpBtn));
    Press(hands->pickUpBtn);
    Frames(2);
    EXPECT_FALSE(microwave->GetComponent<ItemCollision>()->itemIsStillInVehicle);
    EXPECT_EQ(microwave->GetComponent<FixedJoint>(), nullptr);
    // The chair is still loaded, so the list must exist and hold one entry.
    ASSERT_NE(Inventory().GetInventoryItems(), nullptr);
    EXPECT_EQ(Inventory().GetInventoryItems()->size(), 1u) << "the microwave taken off is still counted";
}

TEST_F(ItemCarryingTest, TwoItemsThatMeetGetTheSmallFixedVelocityAndLoseTheirSpin) {
    auto* collision = Item(0)->GetComponent<ItemCollision>();
    auto* body = Item(0)->GetComponent<Rigidbody>();
    struct Case {
        const char* tag;
        bool damped;
    };
    for (const Case c : {Case{"pickableItem", true}, Case{"Untagged", false}}) {
        SCOPED_TRACE(c.tag);
        GameObject* other = GameObject::Create("Other");
        other->SetTag(c.tag);
        Collision contact;
        // The handler is called directly and the contact carries a collider alone, so the tag on
        // that collider's object is what separates the two cases.
        contact.collider = other->AddComponent<BoxCollider>();
        body->velocity = Vector3(0.0f, -2.0f, 1.0f);
        body->angularVelocity = Vector3(3.0f);
        collision->OnCollisionEnter(contact);
        // One value fills all three components, so a damped item moves at 0.1 along each axis,
        // whatever its speed was before. No physics step runs in between that could alter the
        // result.
        EXPECT_EQ(body->velocity, c.damped ? Vector3(0.1f) : Vector3(0.0f, -2.0f, 1.0f));
        EXPECT_EQ(body->angularVelocity, c.damped ? Vector3(0.0f) : Vector3(3.0f));
        Destroy(other);
    }
}

TEST_F(ItemCarryingTest, TheDealerOpensTheSellingPanelAndThePawnShopViewAndTheHandWaitsMeanwhile) {
    UIManager& ui = *UIManager::Instance();
    // The selling panel comes with the selling code; a stand-in shows whether it opened.
    if (!ui.itemSellingPanel) {
        ui.itemSellingPanel = GameObject::Create("itemSellingPanel");
        ui.itemSellingPanel->SetActive(false);
    }
    std::vector<int> instructions;
    InstructionManager::onGeneralInstructionNextStep.Add(hands, [&](int step, bool) { instructions.push_back(step); });
    const Vector3 dealer = Record().pawnShopKeeper->transform()->position() + Vector3(0.0f, 1.2f, 0.0f);
    const Vector3 facing = Record().pawnShopKeeper->transform()->forward();
    // Stands 2.8 m in front of the dealer. The 1.2 m added to aim at his body is taken off again
    // to get the height of the feet.
    StandAndLookAt(dealer + facing * 2.8f - Vector3(0.0f, 1.2f, 0.0f), dealer);
    ASSERT_TRUE(Shown(hands->interactionHand)) << "the hand is offered at the dealer";
    Press(hands->interactionHand);
    EXPECT_TRUE(ui.itemSellingPanel->activeSelf());
    EXPECT_TRUE(GameManager::Instance()->pawnShopVitualCamGO->activeSelf());
    EXPECT_EQ(instructions, std::vector<int>{0}) << "no area chosen: the bar points at the auctions";
    Frames(3);
    EXPECT_FALSE(Shown(hands->interactionHand)) << "no hand over the open selling panel";
    // Both buttons lead to the dealer while he is in view, so this press has to add exactly one
    // instruction to the one from the hand.
    Press(hands->pickUpBtn);
    EXPECT_EQ(instructions.size(), 2u) << "one press talks to the dealer once";

    // The tutorial's pointer at the dealer: his body glows.
    auto* glow = Record().pawnShopKeeper->GetComponent<AnimateGlow>();
    ASSERT_NE(glow, nullptr);
    glow->SetEnabled(true);
    EXPECT_EQ(glow->rander->materials.size(), 2u);
}

TEST_F(ItemCarryingTest, TheTutorialStopsPickingUpFromStepElevenAndHidesTheHandFromStepThirteen) {
    PrefManager::SetIsTutorialCompleted(0);
    TutorialManager* tutorial = TutorialManager::Instance();
    ASSERT_NE(tutorial, nullptr);
    struct Case {
        int step;
        bool offered;
    };
    // Step 10 still shows both buttons; 11 and 13 show neither, although the item is in view each
    // time.
    for (const Case c : {Case{10, true}, Case{11, false}, Case{13, false}}) {
        SCOPED_TRACE(c.step);
        tutorial->tutorialStepIndex = c.step;
        AimAt(Item(0));
        EXPECT_EQ(Shown(hands->pickUpBtn), c.offered);
        EXPECT_EQ(Shown(hands->interactionHand), c.offered);
        // Looks away so that the item is forgotten and the next step has to offer it afresh.
        LookAt(Eye()->position() + Vector3(0.0f, 2.0f, -10.0f));
    }
    // The first dealer press of the tutorial only moves the tutorial on.
    std::vector<int> instructions, steps;
    InstructionManager::onGeneralInstructionNextStep.Add(hands, [&](int step, bool) { instructions.push_back(step); });
    // An advance is stored as -1, so it cannot be mistaken for a jump to a numbered step.
    TutorialManager::onTutorialNextStep.Add(hands, [&](int step, bool advance) { steps.push_back(advance ? -1 : step); });
    hands->PawShopDealerInteraction();
    EXPECT_TRUE(tutorial->pawnShopIntearctTutOnce);
    EXPECT_EQ(steps, std::vector<int>{-1});
    EXPECT_TRUE(instructions.empty());
}

}  // namespace
