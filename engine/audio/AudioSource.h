#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class AudioClip;

/// Plays clips through the audio backend. Sound runs on real time (a pause does not stop it);
/// whether a sound still plays follows from its clip's length and the time it started.
/// Disabling or destroying the source stops it.
class AudioSource : public Component {
public:
    AudioSource();
    AudioSource(const AudioSource& other);

    /// The clip Play starts; null plays nothing.
    std::shared_ptr<AudioClip> clip;
    /// Plays `clip` each time the component is enabled; false by default.
    bool playOnAwake = false;

    /// 0..1, 1 by default; values outside are clamped.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    /// A muted source keeps playing, silently.
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    /// Play repeats `clip` until stopped.
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    /// Playback rate of the main clip: 2 plays an octave up and twice as fast. 1 by default,
    /// clamped to kMinPitch..kMaxPitch. One-shots always play at their own rate.
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    static constexpr float kMinPitch = 0.25f;
    static constexpr float kMaxPitch = 4.0f;

    /// Starts `clip` from the beginning (restarting it when it already plays).
    void Play();
    /// Plays `oneShot` once over what already plays; several overlap.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
    /// Stops the main clip and every one-shot.
    void Stop();
    /// The main clip or a one-shot is still sounding.
    bool isPlaying() const;
    /// One-shots whose end it keeps for isPlaying: those still sounding, and any that ended
    /// since the last one started.
    std::size_t keptOneShots() const { return oneShotEnds_.size(); }
    /// Seconds into the main clip (wrapped when looping); 0 when it does not play.
    float time() const;

    /// Unique over the process; the backend's key for this source.
    std::uint64_t id() const { return id_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::uint64_t id_;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool loop_ = false;
    float pitch_ = 1.0f;
    bool playing_ = false;
    double startTime_ = 0.0;
    float playingLength_ = 0.0f;
    std::vector<double> oneShotEnds_;
};

}  // namespace engine
