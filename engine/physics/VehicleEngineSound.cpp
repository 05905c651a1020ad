/*
 * Turns the vehicle's blend and speed into volume and pitch for two sources, once per frame
 * through Apply. The running_ flag remembers whether the loops have been started, so they are
 * started and stopped only on a change. OnEnable clears it before applying, which makes the next
 * Apply start the loops afresh.
 */
#include "engine/physics/VehicleEngineSound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/VehicleController.h"

namespace engine {

VehicleController* VehicleEngineSound::Vehicle() const {
    return vehicle ? vehicle.Get() : GetComponent<VehicleController>();
}

void VehicleEngineSound::Awake() {
    if (!idleClip) idleClip = AudioClip::LoadSound("engine_idle");
    if (!runningClip) runningClip = AudioClip::LoadSound("engine_rev");
    if (!idleSource) idleSource = gameObject()->AddComponent<AudioSource>();
    if (!runningSource) runningSource = gameObject()->AddComponent<AudioSource>();
}

void VehicleEngineSound::OnEnable() {
    // A copy (Instantiate) arrives with the original's flag but sources that are not playing.
    running_ = false;
    Apply();
}
void VehicleEngineSound::LateUpdate() { Apply(); }
void VehicleEngineSound::OnDisable() { StopLoops(); }

void VehicleEngineSound::StopLoops() {
    if (!running_) return;
    running_ = false;
    for (AudioSource* s : {idleSource.Get(), runningSource.Get()})
        if (s) s->Stop();
}

void VehicleEngineSound::Apply() {
    VehicleController* v = Vehicle();
    if (!isActiveAndEnabled() || !v || v->engineSoundMode == EngineSoundMode::Off) {
        StopLoops();
        return;
    }
    AudioSource* idle = idleSource.Get();
    AudioSource* revs = runningSource.Get();
    // Equal-power cross-fade: the engine keeps its loudness halfway between the loops.
    const float blend = std::isnan(v->engineSoundBlend) ? 0.0f : std::clamp(v->engineSoundBlend, 0.0f, 1.0f);
    // Blend 0..1 becomes a quarter turn: at 0.5 the angle is 45 degrees, both gains are about 0.71
    // and their squares add up to 1.
    const float angle = blend * std::numbers::pi_v<float> * 0.5f;
    // The divisor is at least 1, so a top speed of 0 cannot divide by zero. At 65 of 130 km/h the
    // share is 0.5 and the default pitch 1.4.
    const float share = std::isnan(v->speed) ? 0.0f : std::clamp(v->speed / std::max(1.0f, v->topSpeed), 0.0f, 1.0f);
    const float pitch = standstillPitch + (topSpeedPitch - standstillPitch) * share;
    const auto set = [&](AudioSource* s, const std::shared_ptr<AudioClip>& clip, float gain) {
        if (!s) return;
        s->SetVolume(volume * gain);
        s->SetPitch(pitch);
        // Volume and pitch follow every call, but the clip, loop flag and Play belong to the start
        // alone.
        if (running_) return;
        s->clip = clip;
        s->SetLoop(true);
        s->Play();
    };
    set(idle, idleClip, std::cos(angle));
    set(revs, runningClip, std::sin(angle));
    running_ = true;
}

}  // namespace engine
