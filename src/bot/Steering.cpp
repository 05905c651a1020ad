/*
 * Turns positions and headings into pedals or a stick push, keeping no state between calls. Drive
 * and WalkStick both start from BearingError, which relies on Wrap to pick the shorter way round.
 */
#include "src/bot/Steering.h"

#include <cmath>

namespace bidtown {

using engine::Vector2;

float Steering::Wrap(float degrees) {
    // fmod keeps the sign of its input, hence the correction below: 190 gives -170, and -190 gives
    // 170.
    const float wrapped = std::fmod(degrees + 180.0f, 360.0f);
    return (wrapped < 0.0f ? wrapped + 360.0f : wrapped) - 180.0f;
}

float Steering::BearingError(const GroundPose& from, Vector2 target) {
    const Vector2 d = target - from.position;
    if (glm::length(d) < 1e-4f) return 0.0f;
    // x goes first in atan2, so the angle runs clockwise from +Z like the heading.
    return Wrap(glm::degrees(std::atan2(d.x, d.y)) - from.heading);
}

Pedals Steering::Drive(const GroundPose& truck, float speed, Vector2 target, float wantedSpeed) {
    const float error = BearingError(truck, target);
    Pedals p;
    if (std::fabs(error) > kBehind) {
        // Backing up, the wheel works the other way round.
        p.steer = error > 0.0f ? -1 : 1;
        p.brake = speed < kTurnSpeed;
        return p;
    }
    if (std::fabs(error) > kDeadBand) p.steer = error > 0.0f ? 1 : -1;
    const float wanted = std::fabs(error) > kSharpTurn ? std::min(wantedSpeed, kTurnSpeed) : wantedSpeed;
    // Between the two limits no pedal is held, which stops flicker: for 8 m/s, gas below 8 and
    // brake above 9.5.
    if (speed > wanted + 1.5f) p.brake = true;
    else if (speed < wanted) p.gas = true;
    return p;
}

Vector2 Steering::OnTheLine(Vector2 from, Vector2 to, Vector2 at, float ahead) {
    const Vector2 line = to - from;
    const float length = glm::length(line);
    if (length < 1e-3f) return to;
    // On a 50 m line, 20 m along with 6 ahead gives the point at 26 m.
    const float along = glm::clamp(glm::dot(at - from, line) / length, 0.0f, length) + ahead;
    return along >= length ? to : from + line * (along / length);
}

Vector2 Steering::WalkStick(const GroundPose& walker, Vector2 target) {
    const float error = glm::radians(BearingError(walker, target));
    return {std::sin(error), std::cos(error)};
}

}  // namespace bidtown
