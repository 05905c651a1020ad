#pragma once

#include <cstdint>
#include <optional>
#include <set>

#include "engine/core/Math.h"
#include "src/bot/BotPhase.h"
#include "src/bot/BotWalker.h"
#include "src/bot/ItemPatience.h"
#include "src/bot/LoadPlan.h"
#include "src/bot/LookAim.h"

namespace bidtown {

/// After a won auction, carries the lot onto the truck: remembers the items that glow (and did
/// not before the auction), walks up to the nearest one not on the bed, aims at it and presses
/// the hand, walks beside the bed, aims so the item hangs over a free spot and presses drop,
/// until every item lies on the bed.
/// Skipped after a lost auction.
class CarryPhase : public BotPhase {
public:
    std::string Name() const override { return "carry"; }
    void Begin(BotContext& bot) override;
    PhaseStatus Act(BotContext& bot, BotSteps& steps) override;
    std::string Seen() const override { return seen_; }
    /// Each item left behind had its own time spent on it, which the rest of the lot keeps.
    double Patience() const override { return 420.0 + ItemPatience::kLeaveAfter * leftBehind_; }

    /// The bot aims at an item from this far away (ground), metres; the hand reaches 8. Where
    /// the hand is not offered (something in between), it walks closer.
    static constexpr float kReach = 5.0f;
    /// Close enough to the place beside the bed, metres.
    static constexpr float kArrived = 0.5f;
    /// Nearer an item than this (ground), the bot steps back to see it, metres.
    static constexpr float kTooClose = 1.0f;
    /// Nearer than this with no hand offered, the bot steps back rather than closer, metres.
    static constexpr float kBackOff = 2.0f;
    /// How long the bot tries to level the view after loading, game seconds.
    static constexpr double kLevelling = 2.0;
    /// Passing this close to the unit's front counts, metres.
    static constexpr float kAtFront = 1.0f;
    /// Within this of it, where the view can rise to the spot from there (something may stand
    /// in the way of the place itself), metres.
    static constexpr float kCloseEnough = 1.5f;
    /// An item lying by the truck is taken from this far out from it, metres.
    static constexpr float kTakeFrom = 2.5f;
    /// How far into its unit, past the door, an item left behind is put down, metres.
    static constexpr float kPutBackIn = 2.0f;
    /// The walk back into the unit with it is given up after this, game seconds.
    static constexpr double kPutBackWalk = 30.0;
    /// The walk out beyond an item by the truck is given up after this, game seconds.
    static constexpr double kOutWalk = 10.0;
    /// A tap on the hand that took nothing is tried again after this, game seconds.
    static constexpr double kTapAgain = 1.0;
    /// Getting no closer to the place beside the bed for this long, the bot tries the truck's
    /// other side, game seconds.
    static constexpr double kOtherSide = 8.0;

private:
    /// The next point on foot toward `target`, by the unit's front while the trip has not passed
    /// it, unless the trip is all by the truck.
    engine::Vector2 WayTo(engine::Vector2 from, engine::Vector2 target);
    /// Whether `p` is nearer the truck than the unit's front.
    bool ByTheTruck(engine::Vector2 p) const;
    PhaseStatus Take(const SeenItem& item, const TruckFrame& truck, const EyePose& eye, const GroundPose& player,
                     BotSteps& steps);
    PhaseStatus Drop(const std::vector<SeenItem>& lot, const TruckFrame& truck, const EyePose& eye, const GroundPose& player,
                     BotSteps& steps);
    /// The lot's items among those in view.
    std::vector<SeenItem> Lot(const std::vector<SeenItem>& seen) const;

    /// The items that glowed after the win and not before it: the lot.
    std::set<std::uintptr_t> lot_;
    bool looked_ = false;
    /// The bed spot chosen for the item in the hands.
    std::optional<engine::Vector2> spot_;
    std::optional<float> hold_;
    /// Where the auction was held, in front of the unit's door: every trip in or out of the unit
    /// passes there, so the bot does not walk into the door's piers.
    std::optional<engine::Vector2> unitFront_;
    bool viaFront_ = true;
    /// Where the truck stood at the last look (ground).
    engine::Vector2 truckAt_{0.0f};
    /// When the lot was seen all on the bed, game seconds.
    std::optional<double> loadedAt_;
    /// The truck's side the bot drops from, and the headway it makes toward its place there.
    float side_ = 1.0f;
    float closest_ = 1e9f;
    double closestAt_ = 0.0;
    /// When the hand was last tapped for the item, game seconds.
    double tappedAt_ = -100.0;
    /// The item by the truck whose place out from it the bot has reached (it then takes it from
    /// wherever the hand comes).
    std::optional<std::uintptr_t> outFrom_;
    /// The item the walk out beyond is for, and since when, game seconds.
    std::optional<std::uintptr_t> outFor_;
    double outSince_ = 0.0;
    double droppedAt_ = -100.0;
    /// Items of the lot on the bed when the last item was taken up to drop, and the drops in a
    /// row that added none.
    int onBedAtDrop_ = 0;
    int missedDrops_ = 0;
    /// The item the bot is after and the time spent on each, and the items it gave up on.
    ItemPatience patience_;
    int leftBehind_ = 0;
    /// Where the item in the hands that is left behind is put down.
    std::optional<engine::Vector2> leaveAt_;
    /// The area of the unit won.
    int area_ = 0;
    double begunAt_ = 0.0;
    BotWalker walker_;
    LookAim aim_;
    std::string seen_;
};

}  // namespace bidtown
