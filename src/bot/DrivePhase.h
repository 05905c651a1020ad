#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "src/bot/BotPhase.h"
#include "src/bot/RoadRoute.h"
#include "src/bot/Steering.h"
#include "src/bot/TruckPedals.h"

namespace bidtown {

/// Drives the truck along the streets to the street in front of the chosen area's marker at its
/// gate (RoadRoute, steered by Steering), brakes to a stop and gets out; the player walks in from
/// there, and the truck waits on the street, where it can turn for the next drive. Skipped when
/// the bot walks to the area. Bound for the pawn shop, it drives to the street in front of the
/// shop's door after a won auction.
class DrivePhase : public BotPhase {
public:
    explicit DrivePhase(bool toShop = false) : toShop_(toShop) {}
    std::string Name() const override { return toShop_ ? "drive to the pawn shop" : "drive"; }
    void Begin(BotContext& bot) override;
    PhaseStatus Act(BotContext& bot, BotSteps& steps) override;
    std::string Seen() const override { return seen_; }
    double Patience() const override { return 240.0; }

    /// Cruising speed, m/s (about 50 km/h); corners are taken at kCornerSpeed.
    static constexpr float kCruise = 14.0f;
    static constexpr float kCornerSpeed = 5.0f;

private:
    /// Where to drive: the chosen area's marker on the HUD, at the gate the player remembers
    /// (the remembered gate itself when no marker shows there).
    engine::Vector2 Destination(int area);
    /// The pawn shop's door, or the area's marker.
    std::optional<engine::Vector2> Goal(const BotContext& bot);
    /// The speed wanted toward waypoint `next` from `at`: slow for corners and the last stretch.
    float WantedSpeed(engine::Vector2 at) const;
    bool toShop_;
    RoadRoute roads_;
    std::vector<engine::Vector2> route_;
    /// Where the truck stood when the way was planned: the first stretch starts there.
    engine::Vector2 start_{0.0f};
    std::size_t next_ = 0;
    bool planned_ = false;
    bool stopped_ = false;
    bool pressedExit_ = false;
    bool markerSeen_ = false;
    TruckPedals pedals_;
    std::optional<engine::Vector2> lastPosition_;
    double lastTime_ = 0.0;
    std::string seen_;
};

}  // namespace bidtown
