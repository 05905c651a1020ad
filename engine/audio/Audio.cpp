#include "engine/audio/Audio.h"

#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

// An engine system, so Engine::Reset gives every test a fresh, empty record.
struct AudioSystem : EngineSystem {
    std::unique_ptr<AudioBackend> backend = std::make_unique<SilentAudioBackend>();
};

}  // namespace

AudioBackend& Audio::backend() { return *Engine::System<AudioSystem>().backend; }

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
    Engine::System<AudioSystem>().backend = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
}

SilentAudioBackend* Audio::silent() { return dynamic_cast<SilentAudioBackend*>(&backend()); }

}  // namespace engine
