/*
 * Works out what the script acts on at this moment: the tagged player, or the vehicle its seat
 * component reports. The player lookup is cached between changes of the object tree, while the
 * seat is asked on each call, so getting in or out shows at the next one.
 */
#include "engine/script/ScriptSubject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Places.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/VehicleController.h"
#include "engine/physics/VehicleEnterExit.h"

namespace engine {

GameObject* ScriptSubject::Player() {
    // Searched again only when the tree changed shape, as conditions poll it every frame.
    static std::uint64_t structure = ~0ull;
    static Ref<GameObject> found;
    // The all-ones start value forces a search on the first call. A search that finds nothing is
    // kept too, until the structure number changes.
    if (structure != HierarchyRevision::Structure()) {
        found = GameObject::FindWithTag(kPlayerTag);
        structure = HierarchyRevision::Structure();
    }
    return found.Get();
}

Transform* ScriptSubject::Current(std::string& why) {
    GameObject* player = Player();
    if (!player) {
        why = std::string("no player in the scene (no active object tagged ") + kPlayerTag + ")";
        return nullptr;
    }
    auto* seat = player->GetComponentInChildren<VehicleEnterExit>();
    if (seat && seat->currentVehicle()) return seat->currentVehicle()->transform();
    return player->transform();
}

std::string ScriptSubject::Describe(const Transform* subject) {
    // Null falls through to the vehicle wording, with "?" for a name.
    if (subject && subject->gameObject()->CompareTag(kPlayerTag)) return "the player";
    return "the vehicle '" + (subject ? subject->gameObject()->name() : std::string("?")) + "'";
}

void ScriptSubject::MoveTo(Transform* subject, const Place& place) {
    if (auto* body = subject->gameObject()->GetComponent<Rigidbody>()) {
        body->SetPosition(place.position);
        body->SetRotation(place.rotation);
        body->velocity = Vector3(0.0f);
        body->angularVelocity = Vector3(0.0f);
        body->WakeUp();
    }
    // Runs with or without a body, so a subject that has none still moves.
    subject->SetPositionAndRotation(place.position, place.rotation);
}

}  // namespace engine
