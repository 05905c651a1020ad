#include "engine/script/ScriptSteering.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Places.h"
#include "engine/host/DesktopControls.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/VehicleController.h"
#include "engine/platform/NumberText.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/script/ScriptControls.h"
#include "engine/script/ScriptSubject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchZone.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VirtualJoystick.h"

namespace engine {
namespace {

using K = ScriptStep::Kind;

/// A look drag moves at most this far in a frame, pixels, so a wrong first guess of the
/// view's answer cannot throw it round.
constexpr float kMaxLookPixels = 80.0f;
/// A first drag, before the view has answered any, pixels.
constexpr float kProbePixels = 12.0f;
/// The share of the error a drag corrects each frame: under 1, so it settles without
/// swinging past.
constexpr float kLookGain = 0.6f;
/// The look finger lets go and grips again at the zone's centre past this distance, pixels.
constexpr float kLookRegrip = 250.0f;
/// A walk turns only when the target is more than this far off its heading, degrees.
constexpr float kWalkDeadband = 1.5f;
/// A drive passes a place on its way within this distance at least, metres.
constexpr float kDriveWaypointMetres = 5.0f;
/// How far ahead the drive judges its turning, seconds.
constexpr float kSteerLookAhead = 0.3f;
constexpr float kSteerDeadband = 2.0f;
/// Well off its heading a drive slows to this, km/h.
constexpr float kTurnKmh = 10.0f;
constexpr float kTurnDegrees = 30.0f;
/// The slowest a drive goes before its last place, km/h.
constexpr float kArriveKmh = 5.0f;
/// A target further behind than this keeps the wheel turning the way it turned, degrees, so
/// it does not flick from side to side about straight behind.
constexpr float kBehindDegrees = 150.0f;
/// The gas held this long with the vehicle below kStuckKmh means it is against something: it
/// backs off, turning the other way, for kBackOffSeconds (real seconds).
constexpr double kStuckSeconds = 1.5;
constexpr float kStuckKmh = 2.0f;
constexpr double kBackOffSeconds = 2.0;
/// A walk that has come no closer for kBlockedSeconds steps aside, to the left and the right by
/// turns, each time kSidestepSeconds longer, so it gets round something wider each time (real
/// seconds).
constexpr double kBlockedSeconds = 0.75;
constexpr double kSidestepSeconds = 0.6;

float Degrees(float radians) { return radians * 57.29578f; }
float Radians(float degrees) { return degrees / 57.29578f; }

/// An angle in -180..180 degrees.
float Wrap(float degrees) {
    degrees = std::fmod(degrees + 180.0f, 360.0f);
    return (degrees < 0.0f ? degrees + 360.0f : degrees) - 180.0f;
}

/// Compass heading of a direction, degrees: 0 along +Z, 90 along +X.
float Heading(const Vector3& d) { return Degrees(std::atan2(d.x, d.z)); }
float Elevation(const Vector3& d) { return Degrees(std::asin(std::clamp(glm::normalize(d).y, -1.0f, 1.0f))); }
float FlatDistance(const Vector3& a, const Vector3& b) { return glm::length(Vector2(b.x - a.x, b.z - a.z)); }

std::string Metres(float m) { return NumberText::Format(NumberText::Round(m, 1)) + " m"; }
std::string Angle(float d) { return NumberText::Format(NumberText::Round(d, 1)) + "°"; }

/// Where an object is aimed at: the centre of its first solid collider, else its position.
Vector3 PointOf(const GameObject* object) {
    for (Collider* c : object->GetComponentsInChildren<Collider>())
        if (!c->isTrigger && c->isActiveAndEnabled()) return c->transform()->TransformPoint(c->center);
    return object->transform()->position();
}

}  // namespace

float ScriptSteering::Axis::Drag(float degrees, float angle) {
    if (hasLast && std::abs(lastDrag) >= 1.0f) {
        const float turned = Wrap(angle - lastAngle);
        // A turn too small to read teaches nothing (a view held at its limit, a frame lost).
        if (std::abs(turned) > 0.02f) {
            const float answer = turned / lastDrag;
            const bool agrees = degreesPerPixel && (answer > 0.0f) == (*degreesPerPixel > 0.0f);
            degreesPerPixel = agrees ? 0.5f * (*degreesPerPixel + answer) : answer;
        }
    }
    float drag = 0.0f;
    if (degrees != 0.0f) {
        drag = degreesPerPixel ? degrees / *degreesPerPixel * kLookGain : std::copysign(kProbePixels, degrees);
        drag = std::clamp(drag, -kMaxLookPixels, kMaxLookPixels);
    }
    lastDrag = drag;
    lastAngle = angle;
    hasLast = true;
    return drag;
}

ScriptSteering::ScriptSteering(const ScriptStep& step, int firstPointer) : step_(step), firstPointer_(firstPointer) {
    pedal_.pointer = firstPointer + kFirstFinger;
    wheel_.pointer = firstPointer + kSecondFinger;
}

ScriptSteering::~ScriptSteering() { LiftAll(); }

bool ScriptSteering::Advance(std::string& failure) {
    switch (step_.kind) {
        case K::Aim: return Aim(failure);
        case K::WalkTo: return Walk(failure);
        case K::DriveTo: return Drive(failure);
        default: return true;
    }
}

std::optional<Vector3> ScriptSteering::TargetPoint(std::string& failure) {
    const std::string& name = step_.route[leg_];
    if (std::optional<Place> place = Places::Find(name)) return place->position;
    ControlLookup found = ScriptControls::Resolve(name);
    if (found.object) return PointOf(found.object);
    failure = "no place or object '" + name + "' in the scene now (" + found.problem + ")";
    return std::nullopt;
}

bool ScriptSteering::Aim(std::string& failure) {
    Camera* camera = Camera::main();
    if (!camera) {
        failure = "no main camera";
        return false;
    }
    const auto target = TargetPoint(failure);
    if (!target) return false;
    const Ray ray = camera->ScreenPointToRay(Vector3(Screen::width() / 2.0f, Screen::height() / 2.0f, 0.0f));
    const Vector3 toTarget = *target - ray.origin;
    const float yawError = Wrap(Heading(toTarget) - Heading(ray.direction));
    const float pitchError = Elevation(toTarget) - Elevation(ray.direction);
    const float off = Degrees(std::acos(std::clamp(glm::dot(glm::normalize(toTarget), glm::normalize(ray.direction)), -1.0f, 1.0f)));

    // An object counts as aimed at once the centre ray meets it first, wherever on it.
    const GameObject* object = Places::Find(step_.route[0]) ? nullptr : ScriptControls::Resolve(step_.route[0]).object;
    const auto hit = Physics::Raycast(ray.origin, ray.direction, camera->farClipPlane, Physics::kAllLayers, false);
    const bool meets = object && hit && hit->collider->transform()->IsChildOf(object->transform());
    // An object with a body to meet is aimed at only when the ray meets it first: pointing
    // past something in front of it would take that instead.
    const bool solid = object && !object->GetComponentsInChildren<Collider>().empty();
    seen_ = "the centre ray points " + Angle(off) + " off " + step_.route[0] + " (" + Angle(yawError) + " across, " +
            Angle(pitchError) + " up)" +
            (hit ? ", meeting '" + ScriptControls::PathOf(hit->collider->gameObject()) + "' at " + Metres(hit->distance)
                 : ", meeting nothing");
    if (meets || (!solid && off <= kAimDegrees)) {
        LiftAll();
        return true;
    }
    const float dx = yaw_.Drag(yawError, Heading(ray.direction));
    const float dy = pitch_.Drag(pitchError, Elevation(ray.direction));
    Look({dx, dy}, failure);
    return false;
}

bool ScriptSteering::Walk(std::string& failure) {
    std::string why;
    Transform* subject = ScriptSubject::Current(why);
    if (!subject) {
        failure = why;
        return false;
    }
    if (subject->gameObject() != ScriptSubject::Player()) {
        failure = "the player is in " + ScriptSubject::Describe(subject) + " (driveto drives it)";
        return false;
    }
    for (;;) {
        const auto target = TargetPoint(failure);
        if (!target) return false;
        const Vector3 at = subject->position();
        const float distance = FlatDistance(at, *target);
        if (distance <= step_.metres) {
            if (AtLast()) {
                LiftAll();
                return true;
            }
            ++leg_;
            closerAt_ = -1.0;
            continue;
        }
        const double now = Time::unscaledTime();
        if (closerAt_ < 0.0 || distance < bestDistance_ - 0.05f) {
            bestDistance_ = distance;
            closerAt_ = now;
        } else if (now - closerAt_ >= kBlockedSeconds && now >= sidestepUntil_) {
            ++sidesteps_;
            sidestepUntil_ = now + kSidestepSeconds * sidesteps_;
            closerAt_ = sidestepUntil_;
        }
        const float heading = Heading(subject->forward());
        const float error = Wrap(Heading(*target - at) - heading);
        seen_ = "the player is " + Metres(distance) + " from " + step_.route[leg_] + ", " + Angle(error) + " off its heading, at (" +
                NumberText::Format(NumberText::Round(at.x, 1)) + ", " + NumberText::Format(NumberText::Round(at.z, 1)) + ")";
        const float dx = yaw_.Drag(std::abs(error) > kWalkDeadband ? error : 0.0f, heading);
        // The stick points at the target as the player faces now, so the walk goes its way
        // even while it still turns; near the end it eases off.
        const float push = std::clamp(distance / 1.5f, 0.4f, 1.0f);
        Vector2 stick{std::sin(Radians(error)) * push, std::cos(Radians(error)) * push};
        if (now < sidestepUntil_) {
            // Half back, half aside, to come round what stopped it.
            stick = Vector2(sidesteps_ % 2 ? 1.0f : -1.0f, -0.3f);
            seen_ += ", stepping round something in its way";
        }
        if (PushStick(stick, failure)) Look({dx, 0.0f}, failure);
        return false;
    }
}

bool ScriptSteering::Drive(std::string& failure) {
    std::string why;
    Transform* subject = ScriptSubject::Current(why);
    if (!subject) {
        failure = why;
        return false;
    }
    if (subject->gameObject() == ScriptSubject::Player()) {
        failure = "the player is not in a vehicle";
        return false;
    }
    const auto* car = subject->gameObject()->GetComponent<VehicleController>();
    const float speed = car ? car->ForwardSpeed() : 0.0f;
    const float heading = Heading(subject->forward());
    const float dt = Time::deltaTime();
    const float turnRate = hasLastYaw_ && dt > 0.0f ? Wrap(heading - lastYaw_) / dt : 0.0f;
    lastYaw_ = heading;
    hasLastYaw_ = true;

    std::optional<Vector3> target;
    float distance = 0.0f;
    for (;;) {
        target = TargetPoint(failure);
        if (!target) return false;
        distance = FlatDistance(subject->position(), *target);
        if (AtLast() || distance > kDriveWaypointMetres) break;
        ++leg_;
    }
    const float error = Wrap(Heading(*target - subject->position()) - heading);
    seen_ = ScriptSubject::Describe(subject) + " is " + Metres(distance) + " from " + step_.route[leg_] + " at " +
            NumberText::Format(NumberText::Round(speed, 1)) + " km/h, " + Angle(error) + " off its heading";
    if (AtLast() && distance <= step_.metres) stopping_ = true;
    if (stopping_) {
        if (!Hold(wheel_, std::nullopt, failure)) return false;
        if (speed > 0.5f) {
            Hold(pedal_, DesktopKey::Down, failure);
            return false;
        }
        LiftAll();
        return true;
    }
    // Steer by where the heading will be shortly, so it lets go before swinging past.
    const float ahead = error - turnRate * kSteerLookAhead;
    int turn = std::abs(ahead) > kSteerDeadband ? (ahead > 0.0f ? 1 : -1) : 0;
    if (std::abs(error) > kBehindDegrees && turning_ != 0) turn = turning_;
    turning_ = turn;
    float wanted = std::abs(error) > kTurnDegrees ? kTurnKmh : kCruiseKmh;
    if (AtLast()) wanted = std::min(wanted, kArriveKmh + 2.5f * (distance - step_.metres));
    std::optional<DesktopKey> pedal;
    if (speed < wanted - 1.0f) pedal = DesktopKey::Up;
    else if (speed > wanted + 4.0f) pedal = DesktopKey::Down;

    const double now = Time::unscaledTime();
    if (pedal == DesktopKey::Up && std::abs(speed) < kStuckKmh && now >= reversingUntil_) {
        if (stuckSince_ < 0.0) stuckSince_ = now;
        if (now - stuckSince_ >= kStuckSeconds) {
            reversingUntil_ = now + kBackOffSeconds;
            stuckSince_ = -1.0;
        }
    } else if (now >= reversingUntil_) {
        stuckSince_ = -1.0;
    }
    if (now < reversingUntil_) {
        // Backing, the wheel turns the other way to bring the nose round.
        pedal = DesktopKey::Down;
        turn = -turn;
        seen_ += ", backing off something in its way";
    }
    std::optional<DesktopKey> steer;
    if (turn != 0) steer = turn > 0 ? DesktopKey::Right : DesktopKey::Left;
    if (Hold(wheel_, steer, failure)) Hold(pedal_, pedal, failure);
    return false;
}

bool ScriptSteering::Look(const Vector2& pixels, std::string& failure) {
    UISystem& ui = UISystem::Get();
    const int pointer = firstPointer_ + kFirstFinger;
    if (!lookGrip_ || !ui.IsPointerDown(pointer)) {
        TouchZone* zone = ScriptControls::OnScreenLookZone();
        if (!zone) {
            failure = "no look zone on screen";
            return false;
        }
        Vector2 centre{0.0f};
        if (std::string why = ScriptControls::WhyUnreachable(zone->gameObject(), centre); !why.empty()) {
            failure = "the look zone '" + ScriptControls::PathOf(zone->gameObject()) + "' is " + why;
            return false;
        }
        lookGrip_ = centre;
        ScriptControls::Press(pointer, centre);
    }
    if (pixels == Vector2(0.0f)) return true;
    Vector2 to = ui.LastPosition(pointer) + pixels;
    // A thumb at the edge of the zone lifts and puts down again in the middle.
    if (glm::length(to - *lookGrip_) > kLookRegrip) {
        ScriptControls::Lift(pointer, ui.LastPosition(pointer));
        ScriptControls::Press(pointer, *lookGrip_);
        to = *lookGrip_ + pixels;
    }
    ScriptControls::DragTo(pointer, to);
    return true;
}

bool ScriptSteering::PushStick(const Vector2& push, std::string& failure) {
    VirtualJoystick* stick = ScriptControls::OnScreenJoystick();
    if (!stick) {
        failure = "no joystick on screen";
        return false;
    }
    RectTransform* container = stick->containerRect.Get();
    const int pointer = firstPointer_ + kSecondFinger;
    UISystem& ui = UISystem::Get();
    Vector2 centre{0.0f};
    if (std::string why = ScriptControls::WhyUnreachable(container->gameObject(), centre); !why.empty()) {
        failure = "the joystick '" + ScriptControls::PathOf(container->gameObject()) + "' is " + why;
        return false;
    }
    // Another stick stood in for the one held (the tutorial swaps them): the thumb moves over.
    if (stickHeld_.Get() != container->gameObject() || !ui.IsPointerDown(pointer)) {
        if (ui.IsPointerDown(pointer)) ScriptControls::Lift(pointer, ui.LastPosition(pointer));
        ScriptControls::Press(pointer, centre);
        stickHeld_ = container->gameObject();
    }
    // A full push is 40% of the container's size from its centre, as for a thumb.
    const float reach = container->rect().size().y * container->lossyScale().y / VirtualJoystick::kPushScale;
    ScriptControls::DragTo(pointer, centre + push * reach);
    return true;
}

bool ScriptSteering::Hold(Held& held, std::optional<DesktopKey> key, std::string& failure) {
    UISystem& ui = UISystem::Get();
    const std::string path = key ? DesktopControls::BindingOf(*key) : std::string();
    const bool down = ui.IsPointerDown(held.pointer);
    if (path == held.path && (path.empty() || down)) return true;
    if (down) ScriptControls::Lift(held.pointer, ui.LastPosition(held.pointer));
    held.path = path;
    if (path.empty()) return true;
    ControlLookup found = ScriptControls::Resolve(path);
    Vector2 centre{0.0f};
    const std::string why = found.object ? ScriptControls::WhyUnreachable(found.object, centre) : found.problem;
    if (!why.empty()) {
        failure = "the driving button '" + path + "' is " + why;
        held.path.clear();
        return false;
    }
    ScriptControls::Press(held.pointer, centre);
    return true;
}

void ScriptSteering::LiftAll() {
    auto* ui = Engine::FindSystem<UISystem>();
    if (!ui) return;
    for (int pointer : {firstPointer_ + kFirstFinger, firstPointer_ + kSecondFinger})
        if (ui->IsPointerDown(pointer)) ScriptControls::Lift(pointer, ui->LastPosition(pointer));
    pedal_.path.clear();
    wheel_.path.clear();
    lookGrip_.reset();
    stickHeld_ = nullptr;
}

}  // namespace engine
