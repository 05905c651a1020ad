/*
 * Emits particles in timed cycles and moves them until their lifetime runs out. Update feeds frame
 * time to Simulate, which ages and removes particles first and then works out what the cycle owes;
 * Emit adds them through EmitOne up to the cap. Play resets the cycle state that Simulate
 * advances.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;

float Draw(const FloatRange& r) { return Random::Range(r.min, r.max); }

// Uniform height and angle spread points evenly over a sphere; the max keeps rounding from putting
// a negative number under the root.
Vector3 RandomUnitVector() {
    float z = Random::Range(-1.0f, 1.0f);
    float a = Random::Range(0.0f, 6.2831853f);
    float s = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {s * std::cos(a), s * std::sin(a), z};
}

}  // namespace

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    // Particles already alive stay; only the cycle, the carried fraction and the burst flags start
    // over.
    emitting_ = true;
    cycleTime_ = 0.0f;
    emitCarry_ = 0.0f;
    burstFired_.assign(bursts.size(), false);
}

void ParticleSystem::Stop() { emitting_ = false; }
void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    // Whatever exceeds maxParticles is dropped, not owed for later.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    Particle p;
    Vector3 offset{0.0f};
    Vector3 direction = Math::Forward;
    switch (shape) {
        case ParticleShape::Cone: {
            float half = glm::radians(std::clamp(coneAngle, 0.0f, 90.0f));
            float a = Random::Range(0.0f, 6.2831853f);
            // The root spreads points evenly over the disc: a draw of 0.25 lands at half the
            // radius, inside which lies a quarter of the area.
            float r = radius * std::sqrt(Random::value());
            offset = {r * std::cos(a), r * std::sin(a), 0.0f};
            float tilt = half * std::sqrt(Random::value());
            // Uses the same angle as the offset, so particles lean away from the axis and the cone
            // fans out.
            direction = glm::normalize(Vector3{std::sin(tilt) * std::cos(a), std::sin(tilt) * std::sin(a), std::cos(tilt)});
            break;
        }
        case ParticleShape::Sphere:
            direction = RandomUnitVector();
            // The cube root does for a ball's volume what the square root does for a disc: 0.125
            // gives half the radius.
            offset = direction * (radius * std::cbrt(Random::value()));
            break;
        case ParticleShape::Box:
            offset = {Random::Range(-0.5f, 0.5f) * boxSize.x, Random::Range(-0.5f, 0.5f) * boxSize.y,
                      Random::Range(-0.5f, 0.5f) * boxSize.z};
            break;
    }
    float speed = Draw(startSpeed);
    if (worldSpace) {
        Transform* t = transform();
        p.position = t->TransformPoint(offset);
        p.velocity = t->TransformDirection(direction) * speed;
    } else {
        p.position = offset;
        p.velocity = direction * speed;
    }
    p.lifetime = std::max(0.0f, Draw(startLifetime));
    p.size = Draw(startSize);
    p.angularVelocity = Draw(startSpin);
    p.rotation = Random::Range(0.0f, 360.0f);
    p.color = startColors.empty() ? Color(1.0f)
                                  : startColors[static_cast<std::size_t>(Random::Range(0, static_cast<int>(startColors.size())))];
    particles_.push_back(p);
}

void ParticleSystem::Update() { Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleSystem::Simulate(float dt) {
    Vector3 gravity{0.0f, -kGravity * gravityModifier, 0.0f};
    // Local particles hold object-space velocities, so world down is turned into that space; a
    // tilted object's particles still fall down.
    if (!worldSpace) gravity = transform()->InverseTransformDirection(gravity);
    // The clamp stops a long step from reversing the velocity. Drag 0.5 over 0.1 s keeps 0.95 of
    // it.
    float keep = std::clamp(1.0f - drag * dt, 0.0f, 1.0f);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());

    if (!emitting_) return;
    // Bursts may be set after Play (a builder fills the fields after AddComponent).
    if (burstFired_.size() != bursts.size()) burstFired_.resize(bursts.size(), false);
    float before = cycleTime_;
    cycleTime_ += dt;
    // A long step may cross the end of a cycle: emit what each crossed cycle owes.
    while (true) {
        // `end` never passes `duration`, so a burst timed later than that does not fire.
        float end = std::min(cycleTime_, duration);
        for (std::size_t i = 0; i < bursts.size(); ++i) {
            if (burstFired_[i] || bursts[i].time > end) continue;
            burstFired_[i] = true;
            Emit(bursts[i].count);
        }
        emitCarry_ += rateOverTime * std::max(0.0f, end - before);
        // The fraction carries over: at 10 per second and 0.016 s steps, 0.16 is owed each time
        // and the seventh step emits one.
        int whole = static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(whole);
        Emit(whole);
        if (cycleTime_ < duration) break;
        // A cycle of no length must end here, since subtracting it would never bring the time
        // below `duration`.
        if (!looping || duration <= 0.0f) {
            emitting_ = false;
            break;
        }
        // With a 5 s cycle, a 0.3 s step from 4.9 first emits for 0.1 s, then goes round again for
        // the 0.2 s left.
        cycleTime_ -= duration;
        before = 0.0f;
        burstFired_.assign(bursts.size(), false);
    }
}

std::vector<ParticleSystem*> ParticleSystem::All() {
    std::vector<ParticleSystem*> found;
    for (ParticleSystem* p : FindObjectsOfType<ParticleSystem>())
        if (p->isActiveAndEnabled()) found.push_back(p);
    return found;
}

}  // namespace engine
