#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/PcmResampler.h"

struct Mix_Chunk;

namespace engine {

/// The window's sound: SDL2_mixer plays what the sources ask for. Each source has a channel
/// of its own for its main clip; its one-shots take free channels beside it so they overlap,
/// and follow the source's volume, mute and stop. Samples are loaded once per file.
/// The mixer has no pitch: a main voice gets an effect on its channel that writes the clip's
/// samples resampled at the source's pitch over the stream (one-shots play as they are).
class SdlMixerBackend : public AudioBackend {
public:
    ~SdlMixerBackend() override;
    /// Opens the audio device; false with a one-line `error` when there is none.
    bool Open(std::string& error);

    void Play(const AudioSource& source, const AudioClip& clip) override;
    void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale) override;
    void Stop(const AudioSource& source) override;
    void VolumeChanged(const AudioSource& source) override;
    void MuteChanged(const AudioSource& source) override;
    void PitchChanged(const AudioSource& source) override;
    void Released(const AudioSource& source) override;

    /// Channels mixed at once.
    static constexpr int kChannels = 64;
    /// Channels that are sounding now (for tests).
    int playingChannels() const;

private:
    struct Voice {
        int channel = -1;
        float volumeScale = 1.0f;
    };
    struct SourceVoices {
        Voice main;
        std::vector<Voice> oneShots;
    };
    /// A channel's pitch effect; its resampler runs on the audio thread, the rate is set here.
    struct PitchVoice {
        PcmResampler resampler;
        std::atomic<float> rate{1.0f};
        int frameBytes = 4;
    };
    static void PitchEffect(int channel, void* stream, int bytes, void* voice);
    void StartPitched(int channel, Mix_Chunk* chunk, const AudioSource& source);

    Mix_Chunk* Chunk(const AudioClip& clip);
    int FreeChannel();
    void ApplyVolume(const AudioSource& source, SourceVoices& voices);

    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::uint64_t, SourceVoices> sources_;
    std::vector<std::uint64_t> owner_ = std::vector<std::uint64_t>(kChannels, 0);
    std::array<PitchVoice, kChannels> pitch_;
    int deviceChannels_ = 2;
    bool deviceS16_ = false;
    bool open_ = false;
};

}  // namespace engine
