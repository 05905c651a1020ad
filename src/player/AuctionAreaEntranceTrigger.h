#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
}

namespace bidtown {

/// On the trigger volume across an auction area's gate. The vehicle or the walking player
/// leaving it marks the area as reached and moves the guidance on; during the tutorial's
/// drive to the area it also stops the vehicle there.
class AuctionAreaEntranceTrigger : public engine::Component {
public:
    /// The vehicle's body, kept for the stop half a second after it left.
    engine::Ref<engine::Rigidbody> vehicleRigdBody;

    /// Zeroes the kept vehicle's velocity.
    void DiminishVehicleVelocity();

    void OnTriggerExit(engine::Collider* other) override;

    /// The tutorial's step of driving to the first area.
    static constexpr int kDriveToAreaStep = 5;
    /// Seconds from leaving the volume to the vehicle's velocity being zeroed.
    static constexpr float kStopDelay = 0.5f;

private:
    void StopVehicle(engine::Collider* vehicle);
    static void MoveGeneralInstructions();
};

}  // namespace bidtown
