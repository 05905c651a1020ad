#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// One start of a sound, as the silent backend saw it.
struct PlayRecord {
    std::uint64_t sourceId = 0;
    /// The source's object name.
    std::string source;
    std::string clip;
    /// Real time of the start, seconds.
    double time = 0.0;
    bool oneShot = false;
    /// The source's volume (times the one-shot scale) and mute flag at the start.
    float volume = 1.0f;
    bool muted = false;
};

/// Plays nothing and records every start and stop, for tests and headless runs.
class SilentAudioBackend : public AudioBackend {
public:
    void Play(const AudioSource& source, const AudioClip& clip) override;
    void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale) override;
    void Stop(const AudioSource& source) override;

    const std::vector<PlayRecord>& plays() const { return plays_; }
    /// Starts of the clip with that name.
    int CountPlays(const std::string& clipName) const;
    /// Stop calls of the source.
    int CountStops(std::uint64_t sourceId) const;
    void Clear();

private:
    std::vector<PlayRecord> plays_;
    std::vector<std::uint64_t> stops_;
};

}  // namespace engine
