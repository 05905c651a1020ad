/*
 * Records what sources report instead of making sound. Starts and stops go into two bounded
 * histories, while a map keyed by source id holds the latest state of each main voice. Most
 * reports go through Note, which copies the source's current settings into that map.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"

namespace engine {

// The lookup creates a missing record, so a source that has merely changed its volume is already
// known, with an empty clip and `playing` false.
SourceRecord& SilentAudioBackend::Note(const AudioSource& source) {
    SourceRecord& r = sources_[source.id()];
    r.loop = source.loop();
    r.volume = source.volume();
    r.muted = source.mute();
    r.pitch = source.pitch();
    return r;
}

namespace {

/// Drops the older half of a full record list; dropping half at a time keeps adding cheap.
template <class T>
void MakeRoom(std::vector<T>& records) {
    // With 1024 kept, a list of 2048 loses its oldest 1025 and holds 1023; the record the caller
    // then adds makes 1024.
    if (records.size() >= 2 * SilentAudioBackend::kKeptRecords)
        records.erase(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(records.size() - SilentAudioBackend::kKeptRecords + 1));
}

}  // namespace

void SilentAudioBackend::Play(const AudioSource& source, const AudioClip& clip) {
    MakeRoom(plays_);
    plays_.push_back({source.id(), source.name(), clip.name, Time::unscaledTime(), false, source.volume(), source.mute(),
                      source.pitch()});
    SourceRecord& r = Note(source);
    r.clip = clip.name;
    r.playing = true;
}

void SilentAudioBackend::PlayOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale) {
    MakeRoom(plays_);
    // Goes into the history alone: the source's record describes its main voice, which a one-shot
    // leaves untouched. The pitch is 1 whatever the source's own.
    plays_.push_back({source.id(), source.name(), clip.name, Time::unscaledTime(), true, source.volume() * volumeScale,
                      source.mute(), 1.0f});
}

void SilentAudioBackend::Stop(const AudioSource& source) {
    MakeRoom(stops_);
    stops_.push_back(source.id());
    Note(source).playing = false;
}

void SilentAudioBackend::VolumeChanged(const AudioSource& source) { Note(source); }
void SilentAudioBackend::MuteChanged(const AudioSource& source) { Note(source); }
void SilentAudioBackend::LoopChanged(const AudioSource& source) { Note(source); }
void SilentAudioBackend::PitchChanged(const AudioSource& source) { Note(source); }
void SilentAudioBackend::Released(const AudioSource& source) { sources_.erase(source.id()); }

int SilentAudioBackend::CountPlays(const std::string& clipName) const {
    return static_cast<int>(std::count_if(plays_.begin(), plays_.end(), [&](const PlayRecord& r) { return r.clip == clipName; }));
}

int SilentAudioBackend::CountStops(std::uint64_t sourceId) const {
    return static_cast<int>(std::count(stops_.begin(), stops_.end(), sourceId));
}

// The pointer stays valid while other sources come and go, as map entries don't move, but not past
// this source's Released or a Clear.
const SourceRecord* SilentAudioBackend::Find(std::uint64_t sourceId) const {
    auto it = sources_.find(sourceId);
    return it == sources_.end() ? nullptr : &it->second;
}

void SilentAudioBackend::Clear() {
    plays_.clear();
    stops_.clear();
    sources_.clear();
}

}  // namespace engine
