/*
 * Moves a player between walking and driving by way of two references: targeted_, set by the reach
 * ray in Update, and current_, set while seated. EnterVehicle takes the vehicle from the first
 * into the second, and ExitVehicle clears both. Update does nothing while seated, so the target is
 * found on foot.
 */
#include "engine/physics/VehicleEnterExit.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/VehicleChaseCamera.h"
#include "engine/physics/VehicleController.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// The rigidbody is asked first, because a collider may sit on a different object from the body
// that carries the controller.
VehicleController* VehicleOf(const Collider* c) {
    if (Rigidbody* rb = c->attachedRigidbody())
        if (auto* v = rb->GetComponent<VehicleController>()) return v;
    return c->GetComponentInParent<VehicleController>();
}

}  // namespace

void VehicleEnterExit::Update() {
    if (!CanAct() || !eye) return;
    auto hit = Physics::Raycast(eye->position(), eye->forward(), reachDistance, vehicleLayers);
    GameObject* hitObject = hit ? hit->collider->gameObject() : nullptr;
    // A held target is not replaced when the ray hits another vehicle; it has to be cleared first.
    if (hit && !targeted_) {
        if (VehicleController* v = VehicleOf(hit->collider)) {
            targeted_ = v;
            return;
        }
    }
    // With a listener, a miss leaves targeted_ as it is, and letting go is up to the listener
    // through DropTarget.
    if (!onReachTest.HasListeners()) {
        if (!hit) DropTarget();
        return;
    }
    onReachTest.Raise(hitObject, targeted_.Get());
}

void VehicleEnterExit::SetWalking(bool walking, VehicleController* vehicle) {
    if (auto* cc = GetComponent<CharacterController>()) cc->SetEnabled(walking);
    for (Ref<Component>& c : walkingControls)
        if (c) c->SetEnabled(walking);
    if (walkingCamera) walkingCamera->SetActive(walking);
    if (vehicle && vehicle->vehicleCamera) {
        vehicle->vehicleCamera->SetActive(!walking);
        if (!walking)
            if (auto* chase = vehicle->vehicleCamera->GetComponent<VehicleChaseCamera>()) chase->Snap();
    }
}

bool VehicleEnterExit::EnterVehicle() {
    VehicleController* vehicle = targeted_.Get();
    if (!vehicle || current_) return false;
    // A vehicle that already names this player as its driver passes; only someone else blocks the
    // seat.
    if (vehicle->driver && vehicle->driver.Get() != gameObject()) {
        Log::Warning("VehicleEnterExit: '" + vehicle->name() + "' already has a driver");
        return false;
    }
    SetWalking(false, vehicle);
    Transform* seat = vehicle->driverSeat ? vehicle->driverSeat.Get() : vehicle->transform();
    transform()->SetParent(seat, false);
    // A zero local position and no local rotation put the player exactly at the seat, whatever the
    // pose before.
    transform()->SetLocalPosition(Vector3(0.0f));
    transform()->SetLocalRotation(Math::Identity);
    vehicle->driver = gameObject();
    vehicle->ResumeControl();
    current_ = vehicle;
    onGotIn.Raise(vehicle);
    return true;
}

bool VehicleEnterExit::CanExit() const {
    VehicleController* vehicle = current_.Get();
    // Exactly maxExitSpeed still passes: 5.0 km/h is allowed by default, 5.1 is not.
    return vehicle && vehicle->speed <= maxExitSpeed;
}

bool VehicleEnterExit::ExitVehicle() {
    if (!CanExit()) return false;
    VehicleController* vehicle = current_.Get();
    Transform* vt = vehicle->transform();
    Vector3 at = vehicle->driverExit ? vehicle->driverExit->position() : vt->position() - vt->right() * 1.6f;
    // Stand upright, facing the way the vehicle faces.
    Vector3 heading = vt->forward();
    heading.y = 0.0f;
    transform()->SetParent(nullptr, true);
    transform()->SetPositionAndRotation(at, Math::LookRotation(heading));
    vehicle->driver = nullptr;
    current_ = nullptr;
    // Cleared as well, so the ray must find the vehicle again before the player can get back in.
    targeted_ = nullptr;
    // The local pointer outlives the clearing of current_, so the vehicle's camera can still be
    // hidden and the listeners told which vehicle was left.
    SetWalking(true, vehicle);
    onGotOut.Raise(vehicle);
    return true;
}

void VehicleEnterExit::Interact() {
    if (current_) ExitVehicle();
    else EnterVehicle();
}

void VehicleEnterExit::StopVehicleAutomatically(VehicleController* vehicle) {
    if (!vehicle) {
        Log::Warning("VehicleEnterExit: no vehicle to stop");
        return;
    }
    vehicle->StopAutomatically();
}

}  // namespace engine
