#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "src/bot/BotPhase.h"
#include "src/bot/LoadPlan.h"
#include "src/bot/Steering.h"
#include "src/world/TownPlan.h"

namespace bidtown {

/// A drive of the tutorial, as its text asks: hold the gas and follow the arrows painted on the
/// road (to the first area and in through its gate, later to the pawn shop). Where the arrows
/// start behind the truck (it stands in the area's lane) it backs out straight onto the street
/// and round. Past the last arrow it drives on the way that one points, slowly, until the
/// tutorial stops the truck and offers the way out; then it gets out.
class TutorialDrivePhase : public BotPhase {
public:
    /// `where` names the drive in progress lines ("to the first area").
    explicit TutorialDrivePhase(std::string where) : where_(std::move(where)) {}
    std::string Name() const override { return "follow the arrows " + where_; }
    void Begin(BotContext& bot) override;
    PhaseStatus Act(BotContext& bot, BotSteps& steps) override;
    std::string Seen() const override { return seen_; }
    double Patience() const override { return 240.0; }

    /// An arrow counts as passed within this, or once the truck is beyond it the way it points
    /// and this close to it, metres.
    static constexpr float kPassed = 6.0f;
    static constexpr float kBeyond = 15.0f;
    /// Speeds, m/s: along the arrows, where they turn (within kCornerAhead of the turn) and
    /// past the last one.
    static constexpr float kCruise = 12.0f;
    static constexpr float kCornerSpeed = 5.0f;
    static constexpr float kCornerAhead = 22.0f;
    /// Arrows turning more than this from the truck's heading make a corner, degrees.
    static constexpr float kCornerAngle = 30.0f;
    /// Backing round ends once the next arrow is within this of ahead, degrees.
    static constexpr float kBackedRound = 45.0f;

private:
    /// Passes the arrows behind the truck; the point to drive to next.
    engine::Vector2 Target(const GroundPose& truck);
    float WantedSpeed(const GroundPose& truck) const;
    /// The pedals for the moment: along the arrows, or backing out and round.
    Pedals Choose(const GroundPose& truck, float speed, engine::Vector2 target);
    /// Presses the pedals, backing away for a moment when the gas has long moved nothing.
    void Drive(Pedals pedals, float speed, double now, BotSteps& steps);
    /// Keeps the wanted pedals pressed, each by a finger of its own, across looks.
    void Press(const Pedals& pedals, BotSteps& steps);
    void Keep(int finger, std::string& held, const std::string& wanted, BotSteps& steps);

    static constexpr int kFootFinger = 2;
    static constexpr int kSteerFinger = 3;

    std::string where_;
    TownPlan town_ = TownPlan::Standard();
    /// The arrows as first seen: they are taken away as the tutorial moves on.
    std::vector<TruckFrame> arrows_;
    std::size_t next_ = 0;
    bool backing_ = false;
    bool pressedExit_ = false;
    double exitAt_ = -100.0;
    std::string footPedal_, steerPedal_;
    std::optional<engine::Vector2> lastPosition_;
    double lastTime_ = 0.0;
    std::optional<double> blockedSince_;
    double backUntil_ = 0.0;
    Pedals backOff_;
    std::string seen_;
};

}  // namespace bidtown
