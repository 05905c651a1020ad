#include "src/world/TruckBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/VehicleChaseCamera.h"
#include "engine/physics/VehicleController.h"
#include "engine/physics/VehicleEngineSound.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/NavigationMarker.h"
#include "src/core/GameTags.h"
#include "src/world/WorldKit.h"

namespace bidtown {

using namespace engine;

namespace {

const Color kPaint = WorldKit::Rgb(214, 52, 44);
const Color kChassis = WorldKit::Rgb(46, 46, 50);
const Color kGlass = WorldKit::Rgb(58, 82, 104);
const Color kTyre = WorldKit::Rgb(28, 28, 30);
const Color kChrome = WorldKit::Rgb(205, 208, 212);
const Color kBedLiner = WorldKit::Rgb(64, 60, 58);

/// A box seen and collided with, joining the truck's body.
GameObject* Solid(const char* name, Transform* truck, Vector3 at, Vector3 size, Color color) {
    return WorldKit::Block(name, truck, at, size, color);
}

void BuildBody(Transform* t) {
    // Triggers hear each collider of the body on its own: one carries the truck's tag, so a
    // trigger that looks for the truck hears it once.
    Solid("Chassis", t, {0.0f, -0.05f, 0.0f}, {1.9f, 0.35f, 5.1f}, kChassis)->SetTag(GameTags::kVehicle);
    Solid("Hood", t, {0.0f, 0.43f, 1.95f}, {1.9f, 0.62f, 1.15f}, kPaint);
    Solid("Cab", t, {0.0f, 0.88f, 0.7f}, {1.9f, 1.52f, 1.4f}, kPaint);
    WorldKit::Box("Windshield", t, {0.0f, 1.28f, 1.41f}, {1.7f, 0.62f, 0.04f}, kGlass);
    WorldKit::Box("RearWindow", t, {0.0f, 1.3f, -0.01f}, {1.5f, 0.5f, 0.04f}, kGlass);
    WorldKit::Box("WindowRight", t, {0.96f, 1.28f, 0.72f}, {0.04f, 0.55f, 1.1f}, kGlass);
    WorldKit::Box("Grille", t, {0.0f, 0.38f, 2.53f}, {1.3f, 0.36f, 0.04f}, kChrome);
    WorldKit::Box("BumperFront", t, {0.0f, 0.08f, 2.6f}, {2.0f, 0.22f, 0.16f}, kChrome);
    WorldKit::Box("BumperRear", t, {0.0f, 0.08f, -2.58f}, {2.0f, 0.22f, 0.16f}, kChrome);
    for (float side : {-1.0f, 1.0f}) {
        auto* lamp = WorldKit::Box("Headlight", t, {side * 0.72f, 0.5f, 2.53f}, {0.34f, 0.16f, 0.05f}, WorldKit::Rgb(255, 250, 220));
        lamp->GetComponent<MeshRenderer>()->material()->SetColor("_EmissionColor", WorldKit::Rgb(255, 246, 210, 0.6f));
        auto* tail = WorldKit::Box("TailLight", t, {side * 0.8f, 0.6f, -2.53f}, {0.2f, 0.28f, 0.05f}, WorldKit::Rgb(200, 30, 30));
        tail->GetComponent<MeshRenderer>()->material()->SetColor("_EmissionColor", WorldKit::Rgb(255, 40, 30, 0.4f));
        for (float z : {-1.6f, 1.6f}) {
            WorldKit::LowPoly(PrimitiveType::Cylinder, "Wheel", t, {side * 0.86f, -0.36f, z}, {0.8f, 0.16f, 0.8f}, kTyre,
                                {0.0f, 0.0f, 90.0f});
            WorldKit::LowPoly(PrimitiveType::Cylinder, "Hub", t, {side * 0.95f, -0.36f, z}, {0.42f, 0.02f, 0.42f}, kChrome,
                                {0.0f, 0.0f, 90.0f});
            WorldKit::Box("Fender", t, {side * 0.9f, 0.12f, z}, {0.16f, 0.08f, 1.1f}, kPaint);
        }
    }
}

void BuildBed(Transform* t, TruckResult& result) {
    // Down to the chassis: a thin item dropped flat once went through a 10 cm floor into the
    // hollow under it and was lost to the load.
    GameObject* floor = Solid("BedFloor", t, {0.0f, 0.24f, -1.3f}, {1.76f, 0.22f, 2.4f}, kBedLiner);
    floor->SetTag(GameTags::kVehicleLowerBase);
    result.bedFloors.push_back(floor);
    // The sides reach down to the chassis and stand 30 cm over the floor, their rims well under
    // a walking player's eyes, so a loaded bed can be seen from beside the truck. The joints,
    // not the sides, hold the load on the road.
    for (float side : {-1.0f, 1.0f})
        Solid(side < 0 ? "BedSideLeft" : "BedSideRight", t, {side * 0.9f, 0.39f, -1.3f}, {0.1f, 0.52f, 2.5f}, kPaint);
    Solid("Tailgate", t, {0.0f, 0.39f, -2.5f}, {1.9f, 0.52f, 0.1f}, kPaint);
    // A thin volume just over the floor: an item is in it only once it is about to rest, so the
    // joint made a moment after entry holds it on the floor, not in the air above it.
    result.bedTrigger = WorldKit::Trigger("BedVolume", t, {0.0f, 0.5f, -1.3f}, {1.7f, 0.3f, 2.3f}, GameTags::kVehicleUpperBase);
    result.itemsHolder = WorldKit::Node("ItemsInTruckHolder", t, {0.0f, 0.35f, -1.3f})->transform();
}

void BuildCabin(Transform* t, TruckResult& result, VehicleController* vehicle) {
    // The driver's door: a solid panel on the left side, joining the body.
    GameObject* door = Solid("DriverDoor", t, {-0.97f, 0.72f, 0.72f}, {0.06f, 0.95f, 1.15f}, kPaint);
    door->SetTag(GameTags::kVehicleDoor);
    WorldKit::Box("DoorWindow", door->transform(), {-0.6f, 0.3f, 0.0f}, {0.4f, 0.5f, 0.92f}, kGlass);
    WorldKit::Box("DoorHandle", door->transform(), {-0.9f, 0.05f, -0.3f}, {0.5f, 0.04f, 0.12f}, kChrome);
    result.driverDoor = door;
    // Low in the cab, so a seated player's body stays under the roof.
    vehicle->driverSeat = WorldKit::Node("DriverSeat", t, {-0.45f, -0.55f, 0.6f})->transform();
    vehicle->driverExit = WorldKit::Node("DriverExit", t, {-2.1f, -TruckBuilder::kRideHeight + 0.05f, 0.6f})->transform();
}

GameObject* BuildChaseView(Transform* truck) {
    GameObject* view = GameObject::Create("VehicleCamera");
    view->AddComponent<VirtualCamera>()->fieldOfView = 62.0f;
    auto* chase = view->AddComponent<VehicleChaseCamera>();
    chase->target = truck;
    chase->distance = 7.5f;
    chase->height = 3.0f;
    chase->lookHeight = 1.2f;
    view->SetActive(false);
    return view;
}

}  // namespace

TruckResult TruckBuilder::Build(Vector3 ground, float yaw) {
    TruckResult result;
    GameObject* truck = WorldKit::Node("PickupTruck", nullptr, ground + Vector3(0.0f, kRideHeight, 0.0f), {0.0f, yaw, 0.0f});
    truck->SetTag(GameTags::kVehicle);
    result.truck = truck;
    Transform* t = truck->transform();
    auto* body = truck->AddComponent<Rigidbody>();
    body->mass = 1500.0f;
    auto* vehicle = truck->AddComponent<VehicleController>();
    vehicle->wheelFrontZ = 1.6f;
    vehicle->wheelRearZ = -1.6f;
    vehicle->wheelHalfTrack = 0.86f;
    // The player starts on foot: the engine is heard once someone drives.
    vehicle->engineSoundMode = EngineSoundMode::Off;
    truck->AddComponent<VehicleEngineSound>();
    auto* marker = truck->AddComponent<NavigationMarker>();
    marker->icon = "Marker";
    marker->color = WorldKit::Rgb(80, 200, 255);
    result.controller = vehicle;

    BuildBody(t);
    BuildBed(t, result);
    BuildCabin(t, result, vehicle);
    result.chaseView = BuildChaseView(t);
    vehicle->vehicleCamera = result.chaseView;
    return result;
}

}  // namespace bidtown
