/*
 * Holds the game and real clocks in one shared record that FrameClock advances and Time reads.
 */
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {
namespace {
struct Clock {
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    float scale = 1.0f;
    int frames = 0;
    bool inFixed = false;
};
Clock& C() {
    static Clock clock;
    return clock;
}
}  // namespace

// In a fixed step this is 0.02 whatever the time scale.
float Time::deltaTime() { return C().inFixed ? kFixedStep : C().delta; }
float Time::unscaledDeltaTime() { return C().unscaledDelta; }
double Time::time() { return C().time; }
double Time::unscaledTime() { return C().unscaledTime; }
float Time::timeScale() { return C().scale; }
// The current frame's delta is already computed, so a new scale counts from the next BeginFrame.
void Time::SetTimeScale(float scale) { C().scale = std::max(0.0f, scale); }
int Time::frameCount() { return C().frames; }
bool Time::inFixedStep() { return C().inFixed; }

void FrameClock::BeginFrame(float realDelta) {
    Clock& c = C();
    c.unscaledDelta = std::max(0.0f, realDelta);
    // With a real delta of 0.016 and a scale of 0.5, game time advances 0.008 and real time 0.016.
    c.delta = c.unscaledDelta * c.scale;
    c.unscaledTime += c.unscaledDelta;
    c.time += c.delta;
    ++c.frames;
}

void FrameClock::BeginFixedStep() { C().inFixed = true; }
void FrameClock::EndFixedStep() { C().inFixed = false; }
void FrameClock::Reset() { C() = Clock{}; }

}  // namespace engine
