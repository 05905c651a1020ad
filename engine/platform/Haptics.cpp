/*
 * Counts light pulses and passes them on to an optional callback; count and callback are
 * process-wide, and the count rises before the callback runs.
 */
#include "engine/platform/Haptics.h"

namespace engine {
namespace {
int pulses = 0;
std::function<void()>& Device() {
    static std::function<void()> device;
    return device;
}
}  // namespace

void Haptics::LightImpact() {
    ++pulses;
    if (Device()) Device()();
}

int Haptics::pulseCount() { return pulses; }
void Haptics::SetDevice(std::function<void()> lightImpact) { Device() = std::move(lightImpact); }
void Haptics::ResetCount() { pulses = 0; }

}  // namespace engine
