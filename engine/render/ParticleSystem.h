#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

/// One live particle. Positions are world space, or the object's local space when the system
/// simulates locally.
struct Particle {
    Vector3 position{0.0f};
    /// Metres per second.
    Vector3 velocity{0.0f};
    Color color{1.0f};
    /// Edge length of the particle's square, metres.
    float size = 0.1f;
    /// Degrees about the view axis, and degrees per second.
    float rotation = 0.0f;
    float angularVelocity = 0.0f;
    /// Seconds lived, and seconds it lives in all.
    float age = 0.0f;
    float lifetime = 1.0f;
};

/// A min..max pair drawn uniformly per particle.
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;
};

enum class ParticleShape { Cone, Sphere, Box };

/// A burst of `count` particles `time` seconds into each cycle.
struct ParticleBurst {
    float time = 0.0f;
    int count = 10;
};

/// Emits and simulates particles (the confetti, the start-point effect); the window draws
/// them as camera-facing squares. Runs the same headless, on game time unless unscaled.
class ParticleSystem final : public Component {
public:
    /// Seconds per emission cycle; 5 by default.
    float duration = 5.0f;
    /// Cycles again after `duration` when true; stops emitting otherwise.
    bool looping = true;
    /// Starts playing each time the component is enabled.
    bool playOnAwake = true;
    /// Runs on real time when true (effects that must move during a pause).
    bool useUnscaledTime = false;
    /// Particles keep their own world placement when true; follow the object when false.
    bool worldSpace = true;
    /// Seconds each particle lives.
    FloatRange startLifetime{1.0f, 1.0f};
    /// Metres per second along the emission direction.
    FloatRange startSpeed{5.0f, 5.0f};
    /// Metres.
    FloatRange startSize{0.1f, 0.1f};
    /// Degrees per second of spin.
    FloatRange startSpin{0.0f, 0.0f};
    /// Each particle takes one of these at random; white when empty.
    std::vector<Color> startColors;
    /// Multiplies gravity (9.81 m/s^2 down); 0 floats.
    float gravityModifier = 0.0f;
    /// Fraction of speed lost per second (air drag), 0..1.
    float drag = 0.0f;
    /// Particles per second while emitting.
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
    ParticleShape shape = ParticleShape::Cone;
    /// Cone: half-angle in degrees, about the object's forward axis.
    float coneAngle = 25.0f;
    /// Cone and Sphere: metres of the emitting disc or ball.
    float radius = 1.0f;
    /// Box: full size, metres.
    Vector3 boxSize{1.0f};
    /// Emission stops adding while this many live.
    int maxParticles = 1000;

    void Play();
    /// Stops emitting; live particles finish their lives.
    void Stop();
    /// Removes every live particle.
    void Clear();
    /// Emits `count` particles now.
    void Emit(int count);
    /// Emitting, or particles still alive.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    /// Advances by `seconds` (Update calls it with the frame's time).
    void Simulate(float seconds);

    /// Every enabled system of the loaded scenes, in tree order.
    static std::vector<ParticleSystem*> All();

    void OnEnable() override;
    void Update() override;

private:
    void EmitOne();

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float cycleTime_ = 0.0f;
    float emitCarry_ = 0.0f;
    std::vector<bool> burstFired_;
};

}  // namespace engine
