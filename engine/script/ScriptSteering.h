#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/script/ScriptStep.h"

namespace engine {

class GameObject;
class Transform;

/// Plays one closed-loop step, a frame at a time, through the controls a thumb uses: `aim`
/// drags the look zone until the screen-centre ray points at the target, `walkto` turns with
/// the look zone and pushes the stick towards each place in turn, `driveto` works the gas,
/// brake and steering buttons (the desktop bindings of Up, Down, Left and Right). Each frame
/// it reads where the camera, the player or the vehicle now is, so it does not depend on how
/// fast anything before it went. It never moves anything itself.
class ScriptSteering {
public:
    /// Script fingers the steps use: the look zone or the pedals, and the stick or the wheel.
    static constexpr int kFirstFinger = 8;
    static constexpr int kSecondFinger = 9;
    /// An aim at a place, or at an object without a collider, holds when the centre ray passes
    /// its point within this many degrees; one at a solid object when the ray meets it first.
    static constexpr float kAimDegrees = 2.0f;
    /// The speed a drive keeps between its places, km/h.
    static constexpr float kCruiseKmh = 25.0f;

    /// `firstPointer` is the pointer id of script finger 0.
    ScriptSteering(const ScriptStep& step, int firstPointer);
    /// Lifts its fingers.
    ~ScriptSteering();
    ScriptSteering(const ScriptSteering&) = delete;
    ScriptSteering& operator=(const ScriptSteering&) = delete;

    /// One frame's reading and pushing; true once the step has arrived. Sets `failure` when it
    /// cannot go on (no camera, no stick, a button out of reach).
    bool Advance(std::string& failure);
    /// Where things stand, for a timeout's message.
    const std::string& Seen() const { return seen_; }

private:
    /// The look zone's control of one axis: degrees turned per pixel dragged, learnt from how
    /// the view answered the drags so far (unknown until it has answered one).
    struct Axis {
        std::optional<float> degreesPerPixel;
        float lastDrag = 0.0f;
        float lastAngle = 0.0f;
        bool hasLast = false;
        /// The drag for this frame towards an error of `degrees`, given the angle now.
        float Drag(float degrees, float angle);
    };
    /// The button a finger holds for the drive, by path.
    struct Held {
        int pointer = 0;
        std::string path;
    };

    bool Aim(std::string& failure);
    bool Walk(std::string& failure);
    bool Drive(std::string& failure);
    /// The point of the route's current target, or null with `failure` set.
    std::optional<Vector3> TargetPoint(std::string& failure);
    /// Whether the route's current target is its last.
    bool AtLast() const { return leg_ + 1 >= step_.route.size(); }
    /// Drags the look zone with the first finger by `pixels`, re-gripping near its centre when
    /// the finger strays far; false with `failure` set when there is no look zone on screen.
    bool Look(const Vector2& pixels, std::string& failure);
    bool PushStick(const Vector2& push, std::string& failure);
    /// Holds the button a key is bound to with `held`'s finger (switching from what it held),
    /// or lifts the finger for an empty key.
    bool Hold(Held& held, std::optional<DesktopKey> key, std::string& failure);
    void LiftAll();

    ScriptStep step_;
    int firstPointer_;
    std::size_t leg_ = 0;
    std::string seen_;
    Axis yaw_, pitch_;
    std::optional<Vector2> lookGrip_;
    Ref<GameObject> stickHeld_;
    Held pedal_, wheel_;
    float lastYaw_ = 0.0f;
    bool hasLastYaw_ = false;
    /// A drive that came within its distance of the last place is braking to a stop.
    bool stopping_ = false;
    /// The way the wheel last turned (1 right, -1 left), kept while the target is behind.
    int turning_ = 0;
    /// Real time since the gas has been held without the vehicle moving, and the end of the
    /// backing off that follows; negative while none.
    double stuckSince_ = -1.0;
    double reversingUntil_ = -1.0;
    /// A walk's best distance to its target so far and when it last got closer, and the end of
    /// the side step it takes when it stops getting closer (something in its way).
    float bestDistance_ = 0.0f;
    double closerAt_ = -1.0;
    double sidestepUntil_ = -1.0;
    int sidesteps_ = 0;
};

}  // namespace engine
