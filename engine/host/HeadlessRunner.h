#pragma once

namespace engine {

/// Drives the frame loop without a window, with a fixed frame time, as fast as the machine
/// allows: tests advance seconds of play in milliseconds.
class HeadlessRunner {
public:
    /// 1/60 s unless changed.
    static float frameTime();
    static void SetFrameTime(float seconds);
    static void RunFrames(int frames);
    /// Runs whole frames until `seconds` of real time have passed (game time follows the time
    /// scale, so a paused game still advances its real-time waits).
    static void RunSeconds(float seconds);
};

}  // namespace engine
