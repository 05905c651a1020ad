#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "src/bot/BotPhase.h"
#include "src/bot/BotWalker.h"

namespace bidtown {

/// Walks to the truck's driver door with the stick, turns to face it with the look zone until
/// the interact button comes, and gets in; unless the chosen area is a short walk away (the
/// last auction was in it), when the truck stays. Bound for the pawn shop, it boards after a
/// won auction only, and always.
class BoardTruckPhase : public BotPhase {
public:
    explicit BoardTruckPhase(bool toShop = false) : toShop_(toShop) {}
    std::string Name() const override { return toShop_ ? "board truck for the pawn shop" : "board truck"; }
    void Begin(BotContext& bot) override;
    PhaseStatus Act(BotContext& bot, BotSteps& steps) override;
    std::string Seen() const override { return seen_; }
    double Patience() const override { return 120.0; }

    /// How far out from the door the bot stands to reach it, metres.
    static constexpr float kStandOff = 1.3f;
    /// Getting no closer to the door for this long, the bot goes round the truck the other way,
    /// game seconds.
    static constexpr double kOtherWay = 6.0;
    /// Held up this close to the door (ground), the bot faces it from there after kTryAfter
    /// without headway, for kTryFor, before it goes on round, metres and game seconds.
    static constexpr float kTryReach = 2.6f;
    static constexpr double kTryAfter = 2.0;
    static constexpr double kTryFor = 3.0;
    /// Each time both ends have been tried, the way round goes this much wider, metres, up to
    /// kWiderBerths times.
    static constexpr float kBerth = 1.2f;
    static constexpr int kWiderBerths = 2;
    /// Closer to the chosen area's gate than this, the bot walks, metres.
    static constexpr float kWalkingDistance = 40.0f;

private:
    /// A drag over the look zone of about `degrees`, learning how far a pixel turns.
    void Turn(float degrees, float heading, BotSteps& steps);

    bool toShop_;
    bool pressed_ = false;
    BotWalker walker_;
    /// Out through the unit's front first (from inside the unit, where the last item was taken).
    bool viaFront_ = false;
    /// The end of the truck to go round (0 the nearer), and the headway made toward the door so far.
    int end_ = 0;
    /// How many times it has turned to the other end.
    int turns_ = 0;
    float closest_ = 1e9f;
    double closestAt_ = 0.0;
    /// Degrees the last drag turned per pixel, measured; a first guess until then.
    float degreesPerPixel_ = 0.1f;
    std::optional<float> lastDrag_;
    float headingBeforeDrag_ = 0.0f;
    std::string seen_;
};

}  // namespace bidtown
