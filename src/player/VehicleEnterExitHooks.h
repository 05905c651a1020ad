#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class VehicleController;
class VehicleEnterExit;
}  // namespace engine

namespace bidtown {

/// The game's three hooks into the engine's vehicle enter/exit component on the walking
/// player: the reach test of every frame (it offers or hides the vehicle button), getting in
/// and getting out. They raise the interface hub's two vehicle events, keep the director's
/// inside/outside flags, and move the tutorial and the general instructions on.
class VehicleEnterExitHooks : public engine::Component {
public:
    /// The component hooked into; the one on this object when the scene sets none.
    engine::Ref<engine::VehicleEnterExit> vehicleEnterExit;

    /// The vehicle button's press: gets in when walking, out when seated.
    void Interact();

    /// Hook of every frame's reach test: `hit` is what the ray hit (null on a miss).
    void ReachTest(engine::GameObject* hit, engine::VehicleController* targeted);
    /// Hook after the player was seated in `vehicle`.
    void GettingIn(engine::VehicleController* vehicle);
    /// The player asks to get out; the component refuses while the vehicle is too fast.
    void GettingOut();

    void Awake() override;
    void OnDestroy() override;

    // The tutorial's steps these hooks look for.
    static constexpr int kEnterVehicleStep = 4;
    static constexpr int kExitAtAreaStep = 6;
    static constexpr int kLoadItemsStep = 9;
    static constexpr int kLoadLastItemStep = 10;
    static constexpr int kGoToPawnShopStep = 11;
    static constexpr int kExitAtPawnShopStep = 12;
    /// The general instruction shown on getting out after the pawn shop was reached.
    static constexpr int kPawnShopInstruction = 9;

private:
    void GotOut(engine::VehicleController* vehicle);
    static void MoveInstructionsOnGettingIn();
    static void MoveInstructionsOnGettingOut();
};

}  // namespace bidtown
