#pragma once

namespace engine {

/// The clocks of the frame loop. Game time is real time times the time scale.
class Time {
public:
    /// Seconds of game time this frame (the fixed step inside FixedUpdate).
    static float deltaTime();
    /// Seconds of real time this frame, whatever the time scale.
    static float unscaledDeltaTime();
    /// Game time since start, seconds.
    static double time();
    /// Real time since start, seconds.
    static double unscaledTime();
    static float timeScale();
    /// Negative values are taken as 0.
    static void SetTimeScale(float scale);
    /// 0.02 s of game time per physics step.
    static float fixedDeltaTime() { return kFixedStep; }
    /// Frames begun since start.
    static int frameCount();
    /// True while FixedUpdate and the physics step run.
    static bool inFixedStep();

    static constexpr float kFixedStep = 0.02f;

private:
    friend class Engine;
    friend class FrameClock;
};

/// The engine's writer of the clocks; nothing else changes them.
class FrameClock {
public:
    static void BeginFrame(float realDelta);
    static void BeginFixedStep();
    static void EndFixedStep();
    static void Reset();
};

}  // namespace engine
