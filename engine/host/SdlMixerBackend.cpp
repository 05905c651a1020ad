/*
 * Plays the clips of audio sources on a fixed pool of mixer channels and resamples main voices to
 * give them pitch. Play and PlayOneShot both fetch the decoded chunk from a cache keyed by path,
 * take an idle channel, record the source's id as its owner, set the volume and start it. Later
 * changes find the source's voices by id and touch a channel only while that id still owns it,
 * because channels are reused once their sound ends. Open has to succeed before anything sounds;
 * until then no chunk is loaded. PitchEffect runs on the audio thread and receives rate changes
 * through an atomic.
 */
#include "engine/host/SdlMixerBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Log.h"

namespace engine {

// Channels are halted before their chunks are freed, since a playing channel still reads the
// chunk's samples. Without a successful Open there is nothing to undo.
SdlMixerBackend::~SdlMixerBackend() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

namespace {
/// Sound libraries probing for devices write their own complaints to stderr; the failure is
/// reported once, in our words, instead.
class QuietStderr {
public:
    // Keeps a duplicate of descriptor 2 so the destructor can put the real stderr back on every
    // way out of the scope.
    QuietStderr() : saved_(dup(2)) {
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, 2);
            close(null);
        }
    }
    ~QuietStderr() {
        if (saved_ >= 0) {
            dup2(saved_, 2);
            close(saved_);
        }
    }

private:
    int saved_;
};
}  // namespace

bool SdlMixerBackend::Open(std::string& error) {
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio device (") + SDL_GetError() + ")";
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = std::string("no audio device (") + Mix_GetError() + ")";
        // Undone here because open_ is still false, so the destructor would return early and leave
        // the subsystem initialised.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // Chunks are converted to the device's format on load; pitching reads them as 16-bit.
    if (Mix_QuerySpec(&frequency, &format, &channels) != 0) {
        deviceS16_ = format == AUDIO_S16SYS && channels > 0;
        deviceChannels_ = std::max(1, channels);
    }
    if (!deviceS16_) Log::Warning("The audio device is not 16-bit; engine sounds play without pitch");
    open_ = true;
    return true;
}

Mix_Chunk* SdlMixerBackend::Chunk(const AudioClip& clip) {
    if (!open_ || clip.path().empty()) return nullptr;
    auto it = chunks_.find(clip.path());
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(clip.path().c_str());
    if (!chunk) Log::Warning("Cannot play " + clip.path() + ": " + Mix_GetError());
    chunks_[clip.path()] = chunk;  // a failure is remembered too, so it is reported once
    return chunk;
}

// Returns the lowest idle channel, or -1 when all are busy. Voices that still name the channel are
// forgotten first, otherwise a source could take the next sound there for its own old one.
int SdlMixerBackend::FreeChannel() {
    for (int c = 0; c < kChannels; ++c)
        if (!Mix_Playing(c)) {
            // A channel whose sound ended is free again, whoever had it.
            for (auto& [id, voices] : sources_) {
                if (voices.main.channel == c) voices.main.channel = -1;
                std::erase_if(voices.oneShots, [c](const Voice& v) { return v.channel == c; });
            }
            return c;
        }
    return -1;
}

void SdlMixerBackend::ApplyVolume(const AudioSource& source, SourceVoices& voices) {
    const float base = source.mute() ? 0.0f : source.volume();
    auto set = [&](const Voice& v) {
        // The product is clamped to 0..1 before scaling to the mixer's 0..128: volume 0.5 with a
        // one-shot scale of 0.5 gives 0.25, so 32.
        if (v.channel >= 0 && owner_[v.channel] == source.id()) Mix_Volume(v.channel, static_cast<int>(std::lround(std::clamp(base * v.volumeScale, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    };
    set(voices.main);
    for (const Voice& v : voices.oneShots) set(v);
}

void SdlMixerBackend::PitchEffect(int, void* stream, int bytes, void* voice) {
    auto* v = static_cast<PitchVoice*>(voice);
    // The mixer passes bytes and the resampler wants frames: 4096 bytes of 16-bit stereo, 4 bytes
    // a frame, are 1024 frames. Relaxed order is enough because the rate is a lone value that
    // guards no other data.
    v->resampler.Render(static_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes / v->frameBytes),
                        v->rate.load(std::memory_order_relaxed));
}

void SdlMixerBackend::StartPitched(int channel, Mix_Chunk* chunk, const AudioSource& source) {
    // The channel is idle, so no effect of an earlier sound runs while the voice is set up.
    Mix_UnregisterAllEffects(channel);
    // The mixer counts extra repeats: -1 loops without end, 0 plays once.
    const int loops = source.loop() ? -1 : 0;
    if (!deviceS16_) {
        Mix_PlayChannel(channel, chunk, loops);
        return;
    }
    PitchVoice& v = pitch_[channel];
    v.frameBytes = 2 * deviceChannels_;
    v.resampler = PcmResampler(reinterpret_cast<const std::int16_t*>(chunk->abuf), chunk->alen / v.frameBytes,
                               deviceChannels_, source.loop());
    v.rate.store(source.pitch(), std::memory_order_relaxed);
    // Registered before the start so the first buffer is pitched too; the mixer drops it when
    // the channel halts or ends.
    Mix_RegisterEffect(channel, &SdlMixerBackend::PitchEffect, nullptr, &v);
    // A failed start never reaches the end of a sound, so the effect has to be removed by hand.
    if (Mix_PlayChannel(channel, chunk, loops) < 0) Mix_UnregisterAllEffects(channel);
}

// The source's previous main sound is halted even when the new clip cannot be loaded; its
// one-shots keep playing.
void SdlMixerBackend::Play(const AudioSource& source, const AudioClip& clip) {
    Mix_Chunk* chunk = Chunk(clip);
    SourceVoices& voices = sources_[source.id()];
    if (voices.main.channel >= 0 && owner_[voices.main.channel] == source.id()) Mix_HaltChannel(voices.main.channel);
    voices.main.channel = -1;
    if (!chunk) return;
    const int channel = FreeChannel();
    if (channel < 0) return;  // every channel busy: this sound is dropped, the game goes on
    // Voice and owner are recorded before ApplyVolume, which skips channels the source does not
    // own. The volume is set before the start so that the first buffer already has the right
    // level.
    voices.main = {channel, 1.0f};
    owner_[channel] = source.id();
    ApplyVolume(source, voices);
    StartPitched(channel, chunk, source);
}

void SdlMixerBackend::PlayOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return;
    const int channel = FreeChannel();
    if (channel < 0) return;
    SourceVoices& voices = sources_[source.id()];
    voices.oneShots.push_back({channel, volumeScale});
    owner_[channel] = source.id();
    ApplyVolume(source, voices);
    Mix_PlayChannel(channel, chunk, 0);
}

void SdlMixerBackend::Stop(const AudioSource& source) {
    auto it = sources_.find(source.id());
    if (it == sources_.end()) return;
    // Only channels still its own: a finished one may be playing another source's sound now.
    auto halt = [&](const Voice& v) {
        if (v.channel >= 0 && owner_[v.channel] == source.id()) Mix_HaltChannel(v.channel);
    };
    halt(it->second.main);
    for (const Voice& v : it->second.oneShots) halt(v);
    // Forgets all voices but keeps the map entry; Released erases that as well.
    it->second = {};
}

void SdlMixerBackend::VolumeChanged(const AudioSource& source) {
    auto it = sources_.find(source.id());
    // A source that has not played yet has no entry and needs none, as its volume is read when a
    // sound starts.
    if (it != sources_.end()) ApplyVolume(source, it->second);
}

void SdlMixerBackend::MuteChanged(const AudioSource& source) { VolumeChanged(source); }

void SdlMixerBackend::PitchChanged(const AudioSource& source) {
    auto it = sources_.find(source.id());
    if (it == sources_.end()) return;
    const int channel = it->second.main.channel;
    // Reaches only the main voice; PitchEffect picks the new rate up with the next buffer it
    // fills.
    if (channel >= 0 && owner_[channel] == source.id()) pitch_[channel].rate.store(source.pitch(), std::memory_order_relaxed);
}

void SdlMixerBackend::Released(const AudioSource& source) {
    Stop(source);
    sources_.erase(source.id());
}

int SdlMixerBackend::playingChannels() const { return open_ ? Mix_Playing(-1) : 0; }

}  // namespace engine
