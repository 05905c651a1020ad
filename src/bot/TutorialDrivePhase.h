#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "src/bot/ArrowTrail.h"
#include "src/bot/BotPhase.h"
#include "src/bot/Steering.h"
#include "src/bot/TruckPedals.h"

namespace bidtown {

/// A drive of the tutorial, as its text asks: hold the gas and follow the arrows painted on the
/// road (to the first area and in through its gate, later to the pawn shop), steered by
/// ArrowTrail; where they start behind the truck it backs out and round first. Past the last
/// arrow it drives on the way that one points, slowly, until the tutorial stops the truck and
/// offers the way out; then it gets out.
class TutorialDrivePhase : public BotPhase {
public:
    /// `where` names the drive in progress lines ("to the first area").
    explicit TutorialDrivePhase(std::string where) : where_(std::move(where)) {}
    std::string Name() const override { return "follow the arrows " + where_; }
    void Begin(BotContext& bot) override;
    PhaseStatus Act(BotContext& bot, BotSteps& steps) override;
    std::string Seen() const override { return seen_; }
    double Patience() const override { return 240.0; }

private:
    std::string where_;
    /// The arrows as first seen: the tutorial takes them away as it moves on.
    std::optional<ArrowTrail> trail_;
    double exitAt_ = -100.0;
    bool pressedExit_ = false;
    TruckPedals pedals_;
    std::optional<engine::Vector2> lastPosition_;
    double lastTime_ = 0.0;
    std::string seen_;
};

}  // namespace bidtown
