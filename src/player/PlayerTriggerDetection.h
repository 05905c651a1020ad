#pragma once

#include "engine/core/Component.h"

namespace bidtown {

/// On the walking player: reacts to walking onto a unit's start point (the opponents panel
/// opens, once per start point) and into the tutorial's zone by the vehicle (the vehicle
/// button may be offered again).
class PlayerTriggerDetection : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider* other) override;

private:
    void OnAuctionStartPoint(engine::Collider* startPoint);
};

}  // namespace bidtown
