#pragma once

#include <memory>

namespace engine {

class AudioBackend;
class SilentAudioBackend;

/// The audio backend in use. A fresh engine (and Engine::Reset) starts with a silent one; the
/// window installs the mixer after it opens the audio device.
class Audio {
public:
    static AudioBackend& backend();
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    /// The silent backend when it is the one in use (tests read its record), else null.
    static SilentAudioBackend* silent();
};

}  // namespace engine
