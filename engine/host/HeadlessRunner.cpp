#include "engine/host/HeadlessRunner.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace engine {
namespace {
float frameSeconds = 1.0f / 60.0f;
}

float HeadlessRunner::frameTime() { return frameSeconds; }

void HeadlessRunner::SetFrameTime(float seconds) {
    if (seconds > 0.0f) frameSeconds = seconds;
}

void HeadlessRunner::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) Engine::Frame(frameSeconds);
}

void HeadlessRunner::RunSeconds(float seconds) {
    // A tiny tolerance so 11 s at 60 fps is exactly 660 frames, not 661.
    RunFrames(static_cast<int>(std::ceil(seconds / frameSeconds - 1e-4)));
}

}  // namespace engine
