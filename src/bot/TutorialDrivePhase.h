#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "src/bot/ArrowTrail.h"
#include "src/bot/BotPhase.h"
#include "src/bot/Steering.h"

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
    /// Presses the pedals, backing away for a moment when the gas has long moved nothing.
    void Drive(Pedals pedals, float speed, double now, BotSteps& steps);
    /// Keeps the wanted pedals pressed, each by a finger of its own, across looks.
    void Press(const Pedals& pedals, BotSteps& steps);
    void Keep(int finger, std::string& held, const std::string& wanted, BotSteps& steps);

    static constexpr int kFootFinger = 2;
    static constexpr int kSteerFinger = 3;

    std::string where_;
    /// The arrows as first seen: the tutorial takes them away as it moves on.
    std::optional<ArrowTrail> trail_;
    double exitAt_ = -100.0;
    bool pressedExit_ = false;
    std::string footPedal_, steerPedal_;
    std::optional<engine::Vector2> lastPosition_;
    double lastTime_ = 0.0;
    std::optional<double> blockedSince_;
    double backUntil_ = 0.0;
    Pedals backOff_;
    std::string seen_;
};

}  // namespace bidtown
