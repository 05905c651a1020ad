#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioClip;
class AudioSource;
class VehicleController;

/// The vehicle's engine noise from two looping sources: an idle loop that fades out and a
/// revving loop that fades in as the vehicle's `engineSoundBlend` rises, both pitched up with
/// speed. While the vehicle's engine sound mode is Off, or this component is disabled, both
/// loops are stopped; they start again when the sound is back on.
class VehicleEngineSound : public Component {
public:
    /// The vehicle heard; the VehicleController on this object when empty.
    Ref<VehicleController> vehicle;
    /// The two loops; sources of their own are added to this object at Awake when empty.
    Ref<AudioSource> idleSource;
    Ref<AudioSource> runningSource;
    /// Their clips; "engine_idle" and "engine_rev" from the sounds folder when null at Awake.
    std::shared_ptr<AudioClip> idleClip;
    std::shared_ptr<AudioClip> runningClip;

    /// Loudness of the engine as a whole, 0..1.
    float volume = 0.6f;
    /// Pitch of both loops at a standstill and at the vehicle's top speed.
    float standstillPitch = 1.0f;
    float topSpeedPitch = 1.8f;

    /// Sets volumes and pitches from the vehicle now, starting or stopping the loops as the
    /// mode asks (LateUpdate calls it every frame).
    void Apply();

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    VehicleController* Vehicle() const;
    void StopLoops();
    bool running_ = false;
};

}  // namespace engine
