#pragma once

#include <cstdint>
#include <map>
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
    /// The source's pitch at the start (1 for one-shots, which play at their own rate).
    float pitch = 1.0f;
};

/// What a source's main voice is doing now, as the silent backend last heard it.
struct SourceRecord {
    /// The clip of the last Play; empty before one.
    std::string clip;
    /// Between a Play and a Stop (a clip that ran out still counts; the source knows better).
    bool playing = false;
    bool loop = false;
    float volume = 1.0f;
    bool muted = false;
    float pitch = 1.0f;
};

/// Plays nothing and records the starts and stops, and each source's latest settings, for tests
/// and headless runs.
class SilentAudioBackend : public AudioBackend {
public:
    /// Starts (and stops) kept: at least the latest this many and at most twice that, so a
    /// headless game that runs for hours keeps bounded memory. A test plays far fewer.
    static constexpr std::size_t kKeptRecords = 1024;

    void Play(const AudioSource& source, const AudioClip& clip) override;
    void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale) override;
    void Stop(const AudioSource& source) override;
    void VolumeChanged(const AudioSource& source) override;
    void MuteChanged(const AudioSource& source) override;
    void LoopChanged(const AudioSource& source) override;
    void PitchChanged(const AudioSource& source) override;
    /// Forgets the source's state (its starts and stops stay recorded).
    void Released(const AudioSource& source) override;

    const std::vector<PlayRecord>& plays() const { return plays_; }
    /// Starts of the clip with that name (among those kept).
    int CountPlays(const std::string& clipName) const;
    /// Stop calls of the source.
    int CountStops(std::uint64_t sourceId) const;
    /// The source's latest state; null for a source the backend never heard of or that is gone.
    const SourceRecord* Find(std::uint64_t sourceId) const;
    void Clear();

private:
    SourceRecord& Note(const AudioSource& source);

    std::vector<PlayRecord> plays_;
    std::vector<std::uint64_t> stops_;
    std::map<std::uint64_t, SourceRecord> sources_;
};

}  // namespace engine
