#include "src/audio/SoundLibrary.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "src/audio/SoundManager.h"

using namespace engine;

namespace bidtown {

namespace {

std::shared_ptr<AudioClip> LoadEntry(const nlohmann::json& entry) {
    return AudioClip::Load(AudioClip::SoundsFolder() + "/" + entry.at("file").get<std::string>());
}

}  // namespace

std::string SoundLibrary::IndexPath() { return AudioClip::SoundsFolder() + "/sounds.json"; }

SoundManager* SoundLibrary::AddSoundManager(GameObject* owner, int slotCount) {
    SoundManager* manager = owner->AddComponent<SoundManager>();
    nlohmann::json index;
    try {
        std::ifstream in(IndexPath());
        if (!in) throw std::runtime_error("the file could not be opened");
        index = nlohmann::json::parse(in);
        const auto& slots = index.at("slots");
        int count = slotCount < 0 ? static_cast<int>(slots.size()) : std::min(slotCount, static_cast<int>(slots.size()));
        for (int i = 0; i < count; ++i) {
            const auto& entry = slots.at(i);
            std::shared_ptr<AudioClip> clip = LoadEntry(entry);
            GameObject* holder = GameObject::Create("Sound " + std::to_string(i) + " " + entry.at("name").get<std::string>(),
                                                    owner->transform());
            AudioSource* source = holder->AddComponent<AudioSource>();
            source->clip = clip;
            source->SetLoop(entry.value("loop", false));
            manager->audioSorces.push_back(source);
            manager->audioClips.push_back(clip);
        }
        for (const auto& entry : index.at("maleVoices")) manager->maleVoiceOverAudioClips.push_back(LoadEntry(entry));
        for (const auto& entry : index.at("femaleVoices")) manager->femaleVoiceOverAudioClips.push_back(LoadEntry(entry));
    } catch (const std::exception& e) {
        Log::Error("Could not read the sound index " + IndexPath() + ": " + e.what());
    }
    return manager;
}

}  // namespace bidtown
