/*
 * Builds clips, which hold a sound's name, path, format and length but not its samples. LoadSound
 * turns a bare name into a path and passes it to Load, which picks the WAV or Ogg reader by the
 * file's first four bytes. A failed read is logged and still yields a clip, so callers get a
 * non-null pointer either way. The folder setting is shared by the whole process and is read again
 * at each LoadSound.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/platform/ContentFolder.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

/// Empty: the content folder's "sounds".
std::string& SoundsFolderSetting() {
    static std::string folder;
    return folder;
}

/// Reads the first four bytes; empty when the file cannot be opened.
std::string Magic(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return {};
    char buffer[4] = {};
    std::size_t n = std::fread(buffer, 1, 4, f);
    std::fclose(f);
    // The count keeps a short file from being padded with zeros: two bytes give a two-character
    // string, which matches neither signature in Load.
    return std::string(buffer, n);
}

bool ReadWav(const std::string& path, float& length, int& frequency, int& channels, std::string& error) {
    // SDL decodes WAV without an audio device (no SDL_Init needed) and knows its many encodings.
    SDL_AudioSpec wav;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &wav, &buffer, &bytes)) {
        error = SDL_GetError();
        return false;
    }
    // The samples can go at once, since the length needs just the byte count and the format.
    SDL_FreeWAV(buffer);
    // A frame is one sample for each channel: 16-bit stereo gives 16 / 8 * 2 = 4 bytes, so 176400
    // bytes at 44100 Hz are 44100 frames, or 1 second. The check below keeps both divisions from
    // dividing by zero.
    int frameBytes = SDL_AUDIO_BITSIZE(wav.format) / 8 * wav.channels;
    if (frameBytes <= 0 || wav.freq <= 0) {
        error = "no sample format";
        return false;
    }
    frequency = wav.freq;
    channels = wav.channels;
    length = static_cast<float>(static_cast<double>(bytes / frameBytes) / wav.freq);
    return true;
}

bool ReadOgg(const std::string& path, float& length, int& frequency, int& channels, std::string& error) {
    OggVorbis_File file;
    int rc = ov_fopen(path.c_str(), &file);
    if (rc != 0) {
        error = "not an Ogg Vorbis stream (code " + std::to_string(rc) + ")";
        return false;
    }
    vorbis_info* info = ov_info(&file, -1);
    // Negative when the total can't be determined, for instance in a stream that can't seek; the
    // check below turns that into an error.
    ogg_int64_t samples = ov_pcm_total(&file, -1);
    bool ok = info && info->rate > 0 && samples >= 0;
    if (ok) {
        frequency = static_cast<int>(info->rate);
        channels = info->channels;
        length = static_cast<float>(static_cast<double>(samples) / info->rate);
    } else {
        error = "no length in the stream";
    }
    // Needed on both outcomes, as it also closes the file ov_fopen opened. It comes last because
    // `info` points into `file`.
    ov_clear(&file);
    return ok;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Create(std::string clipName, float lengthSeconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(clipName);
    // Written so that NaN, which fails the comparison, becomes 0 like a negative length.
    clip->length_ = lengthSeconds > 0.0f ? lengthSeconds : 0.0f;
    clip->loaded_ = true;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::filesystem::path(path).stem().string();
    clip->path_ = path;
    std::string magic = Magic(path);
    std::string error;
    bool ok = false;
    // An empty signature can also mean an existing file that is empty or can't be opened; that one
    // falls through to the last message.
    if (magic.empty() && !std::filesystem::exists(path)) {
        error = "no such file";
    } else if (magic == "RIFF") {
        ok = ReadWav(path, clip->length_, clip->frequency_, clip->channels_, error);
    } else if (magic == "OggS") {
        ok = ReadOgg(path, clip->length_, clip->frequency_, clip->channels_, error);
    } else {
        error = "not a WAV or OGG file";
    }
    if (!ok) {
        clip->length_ = 0.0f;
        Log::Error("Can't load sound '" + path + "': " + error);
    }
    clip->loaded_ = ok;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadSound(std::string_view soundName) {
    std::string base = SoundsFolder() + "/" + std::string(soundName);
    for (const char* ext : {".wav", ".ogg"})
        if (std::filesystem::exists(base + ext)) return Load(base + ext);
    // With neither file there, this lets Load log the error and return the zero-length clip.
    return Load(base + ".wav");
}

std::string AudioClip::SoundsFolder() {
    return SoundsFolderSetting().empty() ? ContentFolder::Path() + "/sounds" : SoundsFolderSetting();
}
void AudioClip::SetSoundsFolder(std::string folder) { SoundsFolderSetting() = std::move(folder); }

}  // namespace engine
