#pragma once

#include <functional>
#include <string>

#include "engine/host/SdlWindow.h"

namespace engine {

/// How a windowed run goes.
struct WindowRunOptions {
    WindowOptions window;
    /// Stop after this many seconds of real time (0: until the window closes).
    float seconds = 0.0f;
    /// Write the last frame here as PNG before stopping (needs `seconds`).
    std::string screenshotPath;
    /// Called once the window and renderer are up, before the first frame (load a scene).
    std::function<void()> onStart;
    /// Called when the run ends for any reason except a start-up failure (save the store).
    std::function<void()> onQuit;
    /// Called before each frame runs; returning false ends the run without that frame (a
    /// script that is over). Null: nothing is called.
    std::function<bool()> beforeFrame;
};

/// Frame timings of a run, milliseconds.
struct FrameTimings {
    int frames = 0;
    double medianFrameMs = 0.0;
    double p90FrameMs = 0.0;  // nine frames in ten are no slower
    double logicMs = 0.0;  // median of Engine::Frame minus drawing
    double drawMs = 0.0;   // median of drawing (CPU side, until the swap)
    double swapMs = 0.0;   // median of the swap (the GPU finishing, vsync waits)
};

/// The windowed frame loop: SDL events into the input state and the interface, one
/// Engine::Frame per displayed frame with the real time that passed, one render, a swap.
class SdlWindowRunner {
public:
    /// Runs until the window closes or `seconds` pass. Returns the process exit code; a
    /// failure to start prints one line saying what is missing and returns non-zero.
    static int Run(const WindowRunOptions& options);
    /// Timings of the last run.
    static const FrameTimings& lastTimings();
    /// Asks the running loop to stop after this frame (Escape in a menu, tests).
    static void RequestQuit();
    /// Writes the next drawn frame to `path` as PNG (a script's screenshot step).
    static void RequestScreenshot(std::string path);
};

}  // namespace engine
