#include "src/bot/CarryPhase.h"

#include <cmath>

#include "engine/platform/NumberText.h"
#include "engine/time/Time.h"
#include "src/bot/BotView.h"
#include "src/bot/TownLandmarks.h"

namespace bidtown {

using engine::Vector2;
using engine::Vector3;

namespace {

/// How long the bot waits for the lot's glow after the result, game seconds.
constexpr double kGlowWait = 3.0;
/// Aimed within this, degrees: at an item (it is a big target) and over the bed.
constexpr float kItemAim = 2.0f;
constexpr float kDropAim = 1.0f;

Vector2 Ground(Vector3 p) { return {p.x, p.z}; }

}  // namespace

void CarryPhase::Begin(BotContext& bot) {
    bot.unitFront.reset();
    area_ = bot.area;
    lot_.clear();
    looked_ = false;
    spot_.reset();
    hold_.reset();
    tappedAt_ = -100.0;
    outFrom_.reset();
    outFor_.reset();
    droppedAt_ = -100.0;
    onBedAtDrop_ = 0;
    missedDrops_ = 0;
    patience_.Reset(engine::Time::time());
    leaveAt_.reset();
    leftBehind_ = 0;
    begunAt_ = engine::Time::time();
    walker_.Reset();
    aim_.Reset();
    unitFront_.reset();
    viaFront_ = true;
    loadedAt_.reset();
    seen_ = "nothing yet";
}

std::vector<SeenItem> CarryPhase::Lot(const std::vector<SeenItem>& seen) const {
    std::vector<SeenItem> lot;
    for (const SeenItem& item : seen)
        if (lot_.count(item.id)) lot.push_back(item);
    return lot;
}

PhaseStatus CarryPhase::Act(BotContext& bot, BotSteps& steps) {
    if (!bot.lastWon) return PhaseStatus::Done;
    const double now = engine::Time::time();
    patience_.Look(now);
    const std::vector<SeenItem> seen = BotView::Items();
    if (!looked_) {
        for (const SeenItem& item : seen)
            if (item.glowing && !bot.glowingBefore.count(item.id)) lot_.insert(item.id);
        looked_ = !lot_.empty();
        seen_ = "no item glowing after the win";
        if (!looked_ && now - begunAt_ > kGlowWait) return PhaseStatus::GaveUp;
        if (!looked_) return PhaseStatus::Going;
    }
    const std::optional<EyePose> eye = BotView::Eye();
    const std::optional<GroundPose> player = BotView::Player();
    const std::optional<TruckFrame> truck = BotView::TruckBody();
    if (!eye || !player || !truck) {
        seen_ = "no player, view or truck";
        return PhaseStatus::Going;
    }
    if (!unitFront_) unitFront_ = bot.unitFront = player->position;
    truckAt_ = Ground(truck->position);
    const std::vector<SeenItem> lot = Lot(seen);
    if (BotView::Shown("dropBtn")) return Drop(lot, *truck, *eye, *player, steps);
    spot_.reset();
    hold_.reset();
    const std::optional<SeenItem> next = LoadPlan::NextItem(lot, *truck, player->position);
    int onBed = 0;
    for (const SeenItem& item : lot) onBed += LoadPlan::OnBed(*truck, item.centre) ? 1 : 0;
    seen_ = std::to_string(onBed) + " of the lot's " + std::to_string(lot.size()) + " items on the bed" +
            (leftBehind_ > 0 ? " (" + std::to_string(leftBehind_) + " left where they lie)" : std::string());
    if (LoadPlan::Loaded(lot, *truck, false, now - droppedAt_)) {
        // The view back to level, so it meets the truck's door; a few tries are enough.
        if (!loadedAt_) loadedAt_ = now;
        const float yaw = glm::radians(eye->yaw);
        const Vector3 ahead = eye->position + Vector3(std::sin(yaw), 0.0f, std::cos(yaw)) * 10.0f;
        const bool level = aim_.Step(*eye, ahead, kItemAim, steps);
        return level || now - *loadedAt_ > kLevelling ? PhaseStatus::Done : PhaseStatus::Going;
    }
    loadedAt_.reset();
    if (!next) return PhaseStatus::Going;
    const Vector3 local = truck->ToTruck(next->centre);
    seen_ += " (the next at " + Num(local.x) + ", " + Num(local.y) + ", " + Num(local.z) + " from the truck's middle, at (" +
             Num(next->centre.x) + ", " + Num(next->centre.y) + ", " + Num(next->centre.z) + "), the player at (" +
             Num(player->position.x) + ", " + Num(player->position.y) + "))";
    return Take(*next, *truck, *eye, *player, steps);
}

bool CarryPhase::ByTheTruck(Vector2 p) const {
    return !unitFront_ || glm::length(truckAt_ - p) < glm::length(*unitFront_ - p);
}

Vector2 CarryPhase::WayTo(Vector2 from, Vector2 target) {
    if (viaFront_ && unitFront_ && glm::length(*unitFront_ - from) < kAtFront) viaFront_ = false;
    // A trip from an item that fell by the truck back to the truck does not go all the way to
    // the unit first; every other passes its front.
    const bool byTruck = ByTheTruck(from) && ByTheTruck(target);
    return TownLandmarks::NextOnFoot(from, viaFront_ && !byTruck && unitFront_ ? *unitFront_ : target);
}

PhaseStatus CarryPhase::Take(const SeenItem& item, const TruckFrame& truck, const EyePose& eye, const GroundPose& player,
                             BotSteps& steps) {
    const float away = glm::length(Ground(item.centre) - player.position);
    const double now = engine::Time::time();
    seen_ += ", the next " + Num(away) + " m away";
    if (patience_.Current() != item.id) leaveAt_.reset();
    if (patience_.GoFor(item.id)) {
        // It will not go onto the bed (it keeps falling off, or cannot be got at): the rest of
        // the lot is sold without it.
        lot_.erase(item.id);
        ++leftBehind_;
        return PhaseStatus::Going;
    }
    // An item by the truck (one that bounced off the bed) is taken from out beyond it: from the
    // truck's side the view meets the truck, and by the door the door's button takes the hand's place.
    if (const std::optional<Vector2> from = LoadPlan::TakeFrom(truck, item.centre, kTakeFrom); from && outFrom_ != item.id) {
        if (outFor_ != item.id) {
            outFor_ = item.id;
            outSince_ = now;
        }
        // Something may stand there (a fence): then from wherever the bot got to.
        if (glm::length(*from - player.position) > kArrived && now - outSince_ < kOutWalk) {
            seen_ += ", walking out beyond it from the truck";
            walker_.Step(player, LoadPlan::AroundTruck(truck, player.position, *from), now, steps);
            return PhaseStatus::Going;
        }
        outFrom_ = item.id;
    }
    if (away < kTooClose) {
        // At its feet the view cannot look down far enough: a step back.
        const Vector2 back = player.position - Ground(item.centre);
        const Vector2 out = glm::length(back) > 1e-3f ? glm::normalize(back) : Vector2(1.0f, 0.0f);
        walker_.Step(player, player.position + out * 2.0f, now, steps);
        return PhaseStatus::Going;
    }
    if (away > kReach) {
        walker_.Step(player, WayTo(player.position, Ground(item.centre)), now, steps);
        return PhaseStatus::Going;
    }
    if (!aim_.Step(eye, item.centre, kItemAim, steps)) return PhaseStatus::Going;
    if (BotView::Pressable("interactionHand") && BotView::Shown("currentItemNameTxt")) {
        seen_ += ", the hand offered for " + BotView::Text("currentItemNameTxt").value_or("?");
        // Again after a moment should the tap have taken nothing.
        if (now - tappedAt_ > kTapAgain) {
            steps.Add("tap interactionHand");
            tappedAt_ = now;
        }
        viaFront_ = true;
        return PhaseStatus::Going;
    }
    // Aimed but no hand: too far, or so close by the truck that its door is offered instead; a
    // step closer or back, aiming again as it goes.
    seen_ += ", aimed but no hand";
    aim_.Reset();
    const Vector2 back = player.position - Ground(item.centre);
    const bool close = away < kBackOff && glm::length(back) > 1e-3f;
    walker_.Step(player, close ? Ground(item.centre) + glm::normalize(back) * (kBackOff + 1.0f) : Ground(item.centre), now, steps);
    return PhaseStatus::Going;
}

PhaseStatus CarryPhase::Drop(const std::vector<SeenItem>& lot, const TruckFrame& truck, const EyePose& eye,
                             const GroundPose& player, BotSteps& steps) {
    tappedAt_ = -100.0;
    outFrom_.reset();
    outFor_.reset();
    if (!hold_) hold_ = BotView::HeldDistance();
    const double now = engine::Time::time();
    const std::optional<std::uintptr_t> held = patience_.Current();
    if (held && patience_.Spent() > ItemPatience::kLeaveAfter && lot_.count(*held)) {
        // No way to the bed with it: it goes down here, and the rest of the lot is sold without it.
        lot_.erase(*held);
        ++leftBehind_;
    }
    if (held && !lot_.count(*held)) {
        // Back into its unit, where it is in no one's way: the truck stops at the same place by
        // the gate each time, and what was left beside it piled up in the way to its door.
        if (!leaveAt_ && unitFront_) leaveAt_ = TownLandmarks::IntoUnit(area_, *unitFront_, kPutBackIn);
        if (leaveAt_ && glm::length(*leaveAt_ - player.position) > kArrived &&
            patience_.Spent() < ItemPatience::kLeaveAfter + kPutBackWalk) {
            seen_ = "carrying an item it leaves behind back into its unit, " + Num(glm::length(*leaveAt_ - player.position)) +
                    " m to go";
            walker_.Step(player, WayTo(player.position, LoadPlan::AroundTruck(truck, player.position, *leaveAt_)), now, steps);
            return PhaseStatus::Going;
        }
        seen_ = "putting down an item it leaves behind";
        if (BotView::Pressable("dropBtn")) steps.Add("tap dropBtn");
        return PhaseStatus::Going;
    }
    if (!spot_) {
        int onBed = 0;
        for (const SeenItem& item : lot) onBed += LoadPlan::OnBed(truck, item.centre) ? 1 : 0;
        // A drop that did not stay on the bed (it came back into the hands with no more of the
        // lot on the bed): the next from the truck's other side, where the way may be freer.
        if (onBed > onBedAtDrop_) missedDrops_ = 0;
        else if (droppedAt_ > begunAt_) ++missedDrops_;
        onBedAtDrop_ = onBed;
        spot_ = LoadPlan::DropSpot(lot, truck);
        side_ = LoadPlan::SideOf(truck, player.position) * (missedDrops_ % 2 == 1 ? -1.0f : 1.0f);
        closest_ = 1e9f;
        closestAt_ = now;
    }
    const Vector2 stand = LoadPlan::StandFor(*spot_, truck, side_, hold_.value_or(3.0f));
    const float away = glm::length(stand - player.position);
    const Vector3 at = truck.ToTruck(Vector3(player.position.x, truck.position.y, player.position.y));
    seen_ = "carrying an item, " + Num(away) + " m from the place beside the bed (the player at " + Num(at.x) + ", " +
            Num(at.z) + " from the truck's middle, at (" + Num(player.position.x) + ", " + Num(player.position.y) +
            "), the truck at (" + Num(truck.position.x) + ", " + Num(truck.position.z) + ") heading " + Num(truck.heading) +
            ", holding it " + (hold_ ? Num(*hold_) + " m" : std::string("at an unseen distance")) + " ahead)";
    if (away < closest_ - BotWalker::kHeadway) {
        closest_ = away;
        closestAt_ = now;
    } else if (now - closestAt_ > kOtherSide) {
        // Something stands on this side (a parked car, a fence): the other side then.
        side_ = -side_;
        closest_ = 1e9f;
        closestAt_ = now;
        walker_.Reset();
    }
    const bool nearEnough = away < kArrived || (away < kCloseEnough && LoadPlan::CanDropFrom(*spot_, truck, eye.position, hold_.value_or(3.0f)));
    if (!nearEnough) {
        walker_.Step(player, WayTo(player.position, LoadPlan::AroundTruck(truck, player.position, stand)), engine::Time::time(), steps);
        return PhaseStatus::Going;
    }
    const Vector3 target = LoadPlan::DropAim(*spot_, truck, eye.position, hold_.value_or(3.0f));
    const Vector2 error = LookAim::Error(eye, target);
    seen_ += ", aiming over the bed " + Num(error.x) + " degrees across and " + Num(error.y) + " up off";
    if (!aim_.Step(eye, target, kDropAim, steps)) return PhaseStatus::Going;
    if (BotView::Pressable("dropBtn")) {
        steps.Add("tap dropBtn");
        droppedAt_ = engine::Time::time();
        viaFront_ = true;
        seen_ += ", dropped";
    }
    return PhaseStatus::Going;
}

}  // namespace bidtown
