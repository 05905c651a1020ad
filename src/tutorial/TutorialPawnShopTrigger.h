#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class Collider;
}

namespace bidtown {

/// The volume in front of the pawn shop. During the tutorial the truck driving in is stopped
/// and the tutorial moves on, once; afterwards it tells the player, still at the wheel, to get
/// out and see the dealer.
class TutorialPawnShopTrigger : public engine::Component {
public:
    /// Seconds between the truck's entry and its stop.
    static constexpr float kStopDelay = 0.1f;
    /// The general instruction shown on arriving at the wheel.
    static constexpr int kAtPawnShopInstruction = 8;

    void OnTriggerEnter(engine::Collider* other) override;
    /// Waits kStopDelay, stops the vehicle of `other` and moves the tutorial on.
    engine::Routine StopVehicleWithDelay(engine::Ref<engine::Collider> other);

private:
    /// The tutorial's stop has been made; later entries during the tutorial do nothing.
    bool stoppedForTutorial = false;
};

}  // namespace bidtown
