#include "src/bot/BoardTruckPhase.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/NumberText.h"
#include "engine/time/Time.h"
#include "src/bot/BotView.h"
#include "src/bot/Steering.h"
#include "src/bot/TownLandmarks.h"

namespace bidtown {

using engine::Vector2;

namespace {

/// Close enough to the stand-off point, metres.
constexpr float kArrived = 0.5f;
/// Passing this close to the unit's front counts, metres.
constexpr float kAtFront = 1.0f;
/// Facing the door within this, degrees.
constexpr float kFacing = 4.0f;
/// A drag per look at most, pixels, so one misjudged turn cannot spin the view round.
constexpr float kMaxDrag = 400.0f;

std::string Metres(float m) { return engine::NumberText::Format(engine::NumberText::Round(m, 1)) + " m"; }

}  // namespace

void BoardTruckPhase::Begin(BotContext& bot) {
    if (!toShop_) bot.walksThere = false;
    pressed_ = false;
    walker_.Reset();
    end_ = 0;
    turns_ = 0;
    viaFront_ = toShop_ && bot.unitFront.has_value();
    closest_ = 1e9f;
    closestAt_ = engine::Time::time();
    lastDrag_.reset();
    seen_ = "nothing yet";
}

PhaseStatus BoardTruckPhase::Act(BotContext& bot, BotSteps& steps) {
    if (BotView::Shown("gasBtn") || (toShop_ && !bot.lastWon)) return PhaseStatus::Done;
    const std::optional<GroundPose> walker = BotView::Player();
    if (!toShop_ && walker && (TownLandmarks::InsideArea(bot.area, walker->position) ||
                   glm::length(TownLandmarks::Gate(bot.area).position - walker->position) < kWalkingDistance)) {
        bot.walksThere = true;
        return PhaseStatus::Done;
    }
    if (BotView::Pressable("interactBtnGO")) {
        if (!pressed_) steps.Add("tap interactBtnGO");
        pressed_ = true;
        seen_ = "the interact button pressed";
        return PhaseStatus::Going;
    }
    pressed_ = false;
    const std::optional<GroundPose> player = BotView::Player();
    const std::optional<GroundPose> truck = BotView::Truck();
    const std::optional<Vector2> door = BotView::TruckDoor();
    if (!player || !truck || !door) {
        seen_ = "no player, truck or driver's door in view";
        return PhaseStatus::Going;
    }
    // Stand out from the door, on the line from the truck's middle through it.
    const Vector2 out = *door - truck->position;
    const Vector2 standAt = *door + (glm::length(out) > 1e-3f ? glm::normalize(out) : Vector2(-1.0f, 0.0f)) * kStandOff;
    const float away = glm::length(standAt - player->position);
    const float facing = Steering::BearingError(*player, *door);
    seen_ = "the player at (" + engine::NumberText::Format(engine::NumberText::Round(player->position.x, 1)) + ", " +
            engine::NumberText::Format(engine::NumberText::Round(player->position.y, 1)) + "), " + Metres(away) +
            " from the driver's door stand-off at (" + engine::NumberText::Format(engine::NumberText::Round(standAt.x, 1)) + ", " +
            engine::NumberText::Format(engine::NumberText::Round(standAt.y, 1)) + "), " +
            engine::NumberText::Format(engine::NumberText::Round(facing, 1)) + " degrees off facing the door";
    if (lastDrag_ && std::fabs(*lastDrag_) > 1.0f) {
        const float turned = Steering::Wrap(player->heading - headingBeforeDrag_);
        if (std::fabs(turned) > 0.2f) degreesPerPixel_ = std::fabs(turned / *lastDrag_);
    }
    lastDrag_.reset();
    if (away > kArrived) {
        const double now = engine::Time::time();
        if (away < closest_ - BotWalker::kHeadway) {
            closest_ = away;
            closestAt_ = now;
        }
        const std::optional<TruckFrame> body = BotView::TruckBody();
        // Held up within reach of the door on its side (things lying by the truck keep the
        // player from the stand-off): it faces the door from there a moment; its button may come.
        const double stalled = now - closestAt_;
        if (body && LoadPlan::SideOf(*body, player->position) == LoadPlan::SideOf(*body, *door) &&
            glm::length(*door - player->position) < kTryReach && stalled > kTryAfter && stalled < kTryAfter + kTryFor) {
            seen_ += ", facing the door from there";
            if (std::fabs(facing) > kFacing) Turn(facing, player->heading, steps);
            return PhaseStatus::Going;
        }
        if (body && stalled > kOtherWay) {
            // Something lies in the way round this end (an item left by the truck): the other end,
            // and after both a wider way round. The walker starts afresh only if that moves its
            // target: far from the truck the way is the same, and its side-steps must grow to
            // back-outs to get clear of what blocks.
            end_ = -(end_ != 0 ? end_ : LoadPlan::NearerEnd(*body, player->position, standAt));
            ++turns_;
            closest_ = 1e9f;
            closestAt_ = now;
        }
        const float berth = kBerth * static_cast<float>(std::min(turns_ / 2, kWiderBerths));
        Vector2 next = body ? LoadPlan::AroundTruck(*body, player->position, standAt, end_, berth) : standAt;
        if (viaFront_ && bot.unitFront) {
            // Passed it, or by the truck already (the carry ended there): on to the door.
            const float toFront = glm::length(*bot.unitFront - player->position);
            if (toFront < kAtFront || glm::length(truck->position - player->position) < toFront) viaFront_ = false;
            else next = *bot.unitFront;
        }
        if (body) {
            const engine::Vector3 at = body->ToTruck(engine::Vector3(player->position.x, body->position.y, player->position.y));
            seen_ += "; the player at (" + engine::NumberText::Format(engine::NumberText::Round(at.x, 1)) + ", " +
                     engine::NumberText::Format(engine::NumberText::Round(at.z, 1)) + ") from the truck's middle";
        }
        walker_.Step(*player, TownLandmarks::NextOnFoot(player->position, next), now, steps);
        return PhaseStatus::Going;
    }
    if (std::fabs(facing) > kFacing) Turn(facing, player->heading, steps);
    return PhaseStatus::Going;
}

void BoardTruckPhase::Turn(float degrees, float heading, BotSteps& steps) {
    const float drag = glm::clamp(degrees / degreesPerPixel_, -kMaxDrag, kMaxDrag);
    steps.Look(drag);
    lastDrag_ = drag;
    headingBeforeDrag_ = heading;
}

}  // namespace bidtown
