#pragma once

namespace engine {

class AudioClip;
class AudioSource;

/// Where sources send their sound: the SDL2_mixer backend in the window, the silent one
/// headless. A source is identified by its `id()`; it reads its own volume, mute, loop and pitch
/// settings when it calls, and reports each change.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    /// The source's main voice starts `clip` from the beginning, replacing what it played.
    virtual void Play(const AudioSource& source, const AudioClip& clip) = 0;
    /// `clip` plays once over whatever the source plays, at volume × `volumeScale`.
    virtual void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale) = 0;
    /// Every voice of the source stops.
    virtual void Stop(const AudioSource& source) = 0;
    virtual void VolumeChanged(const AudioSource& source) {}
    virtual void MuteChanged(const AudioSource& source) {}
    virtual void LoopChanged(const AudioSource& source) {}
    /// The main voice's playback rate changed (`AudioSource::pitch`).
    virtual void PitchChanged(const AudioSource& source) {}
    /// The source is destroyed; forget it.
    virtual void Released(const AudioSource& source) {}
};

}  // namespace engine
