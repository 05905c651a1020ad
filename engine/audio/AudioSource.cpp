/*
 * Keeps a source's settings and its own account of what is sounding, and passes starts, stops and
 * changes to the current audio backend. The backend is not asked whether a sound has ended: a
 * start notes the unscaled time and the clip's length, and isPlaying and time work from those.
 * Setters store the new value before they notify, because the backend reads it back from the
 * source.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
// Counts up without reuse, so a new source can't pick up the state a backend keeps under an old
// id.
std::uint64_t nextSourceId = 1;
}

AudioSource::AudioSource() : id_(nextSourceId++) {}

// A copy gets its own id and the settings, but no playback state: it starts out silent even if
// `other` is playing.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      playOnAwake(other.playOnAwake),
      id_(nextSourceId++),
      volume_(other.volume_),
      mute_(other.mute_),
      loop_(other.loop_),
      pitch_(other.pitch_) {}

void AudioSource::SetVolume(float volume) {
    // NaN is caught first because clamp would let it through, and since NaN differs from itself,
    // each later call would count as a change.
    float v = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (v == volume_) return;
    volume_ = v;
    Audio::backend().VolumeChanged(*this);
}

void AudioSource::SetMute(bool mute) {
    if (mute == mute_) return;
    mute_ = mute;
    Audio::backend().MuteChanged(*this);
}

void AudioSource::SetLoop(bool loop) {
    if (loop == loop_) return;
    loop_ = loop;
    Audio::backend().LoopChanged(*this);
}

void AudioSource::SetPitch(float pitch) {
    float p = std::isnan(pitch) ? 1.0f : std::clamp(pitch, kMinPitch, kMaxPitch);
    if (p == pitch_) return;
    pitch_ = p;
    Audio::backend().PitchChanged(*this);
}

namespace {
/// A source that is disabled, inactive or in a template would never hear the OnDisable or
/// OnDestroy that stop its sound. Its own activation order does not matter: a sibling may play
/// it from OnEnable before the source's turn comes in the same activation.
bool Playable(const AudioSource& source) {
    const GameObject* go = source.gameObject();
    if (source.enabled() && go && go->activeInHierarchy() && go->scene() && go->scene()->IsLive()) return true;
    Log::Warning("Can't play a disabled audio source on '" + source.name() + "'");
    return false;
}
}  // namespace

void AudioSource::Play() {
    if (!clip || !Playable(*this)) return;
    playing_ = true;
    startTime_ = Time::unscaledTime();
    // Copied at the start, so giving the source another clip later doesn't alter when this sound
    // counts as over.
    playingLength_ = clip->length();
    Audio::backend().Play(*this, *clip);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot || !Playable(*this)) return;
    // A source may play thousands of one-shots (steps, ticks) in a session: keep only those
    // still sounding.
    const double now = Time::unscaledTime();
    std::erase_if(oneShotEnds_, [now](double end) { return end <= now; });
    oneShotEnds_.push_back(now + oneShot->length());
    // A negative or NaN scale becomes 0; the order of the arguments matters for NaN.
    Audio::backend().PlayOneShot(*this, *oneShot, std::max(0.0f, volumeScale));
}

void AudioSource::Stop() {
    // Must be read before the state is cleared. A source whose sounds have all run out sends the
    // backend no stop.
    bool was = isPlaying();
    playing_ = false;
    oneShotEnds_.clear();
    if (was) Audio::backend().Stop(*this);
}

bool AudioSource::isPlaying() const {
    double now = Time::unscaledTime();
    // A plain clip that runs out leaves `playing_` set, so the clock decides here. A looping clip
    // of length 0 doesn't count as playing, or it would do so until stopped.
    if (playing_ && (loop_ ? playingLength_ > 0.0f : now < startTime_ + playingLength_)) return true;
    return std::any_of(oneShotEnds_.begin(), oneShotEnds_.end(), [&](double end) { return now < end; });
}

float AudioSource::time() const {
    if (!playing_ || playingLength_ <= 0.0f) return 0.0f;
    double elapsed = Time::unscaledTime() - startTime_;
    if (loop_) return static_cast<float>(std::fmod(elapsed, static_cast<double>(playingLength_)));
    return elapsed < playingLength_ ? static_cast<float>(elapsed) : 0.0f;
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Audio::backend().Released(*this); }

}  // namespace engine
