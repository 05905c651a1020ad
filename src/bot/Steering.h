#pragma once

#include "engine/core/Math.h"

namespace bidtown {

/// Where something stands on the ground and which way it faces, as a player sees it.
struct GroundPose {
    /// (x, z), metres.
    engine::Vector2 position{0.0f};
    /// Degrees clockwise from +Z (north), seen from above.
    float heading = 0.0f;
};

/// The pedals a driver's thumbs hold for the next moment.
struct Pedals {
    bool gas = false;
    bool brake = false;
    /// -1 left, 0 straight, 1 right.
    int steer = 0;
};

/// How the bot steers: the truck toward a point on the road at a wanted speed, and the walking
/// stick toward a point on foot. Plain geometry, so it can be checked without a scene.
class Steering {
public:
    /// An angle brought into -180..180 degrees.
    static float Wrap(float degrees);
    /// Degrees from `heading` to the bearing of `target` from `from`, -180..180, positive to
    /// the right.
    static float BearingError(const GroundPose& from, engine::Vector2 target);
    /// The pedals that bring the truck toward `target` at about `wantedSpeed` (m/s), given its
    /// speed now. A target far to one side is turned to at a crawl, so the nose swings round
    /// before the truck runs off the road; one behind is backed toward (the brake reverses at
    /// a standstill), the wheel turned so the nose swings round to it.
    static Pedals Drive(const GroundPose& truck, float speed, engine::Vector2 target, float wantedSpeed);
    /// The point to steer for on the way from `from` to `to`: `ahead` metres on along that line
    /// from the point of it nearest to `at`, or `to` itself when that is nearer. A truck that
    /// drifted off the line (turning round, backing off a parked car) swings back onto it
    /// rather than running alongside it.
    static engine::Vector2 OnTheLine(engine::Vector2 from, engine::Vector2 to, engine::Vector2 at, float ahead);
    /// The stick push (X right, Y forward, length 1) that walks toward `target` without turning.
    static engine::Vector2 WalkStick(const GroundPose& walker, engine::Vector2 target);

    /// Errors under this many degrees are driven straight; 4.
    static constexpr float kDeadBand = 4.0f;
    /// Above this error the truck slows to turn; 35 degrees.
    static constexpr float kSharpTurn = 35.0f;
    /// Speed of a sharp turn, m/s; 3.
    static constexpr float kTurnSpeed = 3.0f;
    /// Above this error the target is behind and the truck backs round; 110 degrees.
    static constexpr float kBehind = 110.0f;
};

}  // namespace bidtown
