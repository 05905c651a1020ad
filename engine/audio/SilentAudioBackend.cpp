#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"

namespace engine {

void SilentAudioBackend::Play(const AudioSource& source, const AudioClip& clip) {
    plays_.push_back({source.id(), source.name(), clip.name, Time::unscaledTime(), false, source.volume(), source.mute()});
}

void SilentAudioBackend::PlayOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale) {
    plays_.push_back({source.id(), source.name(), clip.name, Time::unscaledTime(), true, source.volume() * volumeScale,
                      source.mute()});
}

void SilentAudioBackend::Stop(const AudioSource& source) { stops_.push_back(source.id()); }

int SilentAudioBackend::CountPlays(const std::string& clipName) const {
    return static_cast<int>(std::count_if(plays_.begin(), plays_.end(), [&](const PlayRecord& r) { return r.clip == clipName; }));
}

int SilentAudioBackend::CountStops(std::uint64_t sourceId) const {
    return static_cast<int>(std::count(stops_.begin(), stops_.end(), sourceId));
}

void SilentAudioBackend::Clear() {
    plays_.clear();
    stops_.clear();
}

}  // namespace engine
