/*
 * Fills a scene's sound manager from a JSON index in two stages. The index is first parsed into
 * plain structs, and one error in it discards the whole result. Only then are clips loaded and
 * child objects created, so a bad index leaves no half-built slots behind. The order of entries in
 * the index is what gives a sound its slot number.
 */
#include "src/audio/SoundLibrary.h"

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/platform/JsonReader.h"
#include "engine/platform/Log.h"
#include "src/audio/SoundManager.h"

using namespace engine;

namespace bidtown {

namespace {

struct SoundEntry {
    std::string name;
    std::string file;
    bool loop = false;
};

/// What the index holds, read whole before anything is built.
struct SoundIndex {
    std::vector<SoundEntry> slots, maleVoices, femaleVoices;
};

// Collects one named list of the index. Nothing is returned as a failure here: problems stay with
// the reader, and ReadIndex checks them once all three lists have been read, so one run can report
// several mistakes.
std::vector<SoundEntry> ReadEntries(const JsonValue& root, const char* field, bool atLeastOne) {
    std::vector<SoundEntry> entries;
    JsonValue list = root.Required(field);
    if (!list || !list.List()) return entries;
    if (atLeastOne && list.Size() == 0) list.Error("must list at least one sound");
    for (std::size_t i = 0; i < list.Size(); ++i) {
        JsonValue entry = list.Element(i);
        // Skipping an entry would shift the later ones to lower slots, but a malformed entry also
        // makes the reader fail, so a shortened list is never used.
        if (!entry.Object()) continue;
        entry.WarnUnknown({"name", "file", "length", "loop"});
        SoundEntry sound;
        if (JsonValue name = entry.Required("name")) sound.name = name.Text().value_or("");
        if (JsonValue file = entry.Required("file")) sound.file = file.Text().value_or("");
        if (JsonValue loop = entry.Member("loop")) sound.loop = loop.Flag().value_or(false);
        entries.push_back(std::move(sound));
    }
    return entries;
}

std::optional<SoundIndex> ReadIndex(JsonReader& reader, const std::string& path) {
    if (!reader.Load(path)) return std::nullopt;
    JsonValue root = reader.Root();
    if (!root.Object()) return std::nullopt;
    root.WarnUnknown({"slots", "maleVoices", "femaleVoices"});
    SoundIndex index;
    index.slots = ReadEntries(root, "slots", true);
    index.maleVoices = ReadEntries(root, "maleVoices", false);
    index.femaleVoices = ReadEntries(root, "femaleVoices", false);
    // Checked after the last list, since an error in any of them must reject all.
    if (!reader.ok()) return std::nullopt;
    return index;
}

std::shared_ptr<AudioClip> LoadEntry(const SoundEntry& entry) {
    return AudioClip::Load(AudioClip::SoundsFolder() + "/" + entry.file);
}

}  // namespace

std::string SoundLibrary::IndexPath() { return AudioClip::SoundsFolder() + "/sounds.json"; }

SoundManager* SoundLibrary::AddSoundManager(GameObject* owner, int slotCount) {
    // Added before the index is read, so the caller gets a manager even when loading fails; its
    // lists are then empty and play calls only log warnings.
    SoundManager* manager = owner->AddComponent<SoundManager>();
    JsonReader reader(IndexPath());
    std::optional<SoundIndex> index = ReadIndex(reader, IndexPath());
    reader.LogProblems();
    if (!index) {
        Log::Error("The sound index " + IndexPath() + " is unusable; the game plays without sounds");
        return manager;
    }
    int count = static_cast<int>(index->slots.size());
    // Only the tail is cut, so the remaining slots keep their numbers. With 19 entries, a
    // slotCount of 12 builds slots 0 to 11, while 30 or -1 builds all 19.
    if (slotCount >= 0 && slotCount < count) count = slotCount;
    for (int i = 0; i < count; ++i) {
        const SoundEntry& entry = index->slots[i];
        std::shared_ptr<AudioClip> clip = LoadEntry(entry);
        GameObject* holder = GameObject::Create("Sound " + std::to_string(i) + " " + entry.name, owner->transform());
        AudioSource* source = holder->AddComponent<AudioSource>();
        source->clip = clip;
        source->SetLoop(entry.loop);
        // Source and clip are appended in the same pass, which keeps index i the same slot in both
        // lists.
        manager->audioSorces.push_back(source);
        manager->audioClips.push_back(clip);
    }
    for (const SoundEntry& entry : index->maleVoices) manager->maleVoiceOverAudioClips.push_back(LoadEntry(entry));
    for (const SoundEntry& entry : index->femaleVoices) manager->femaleVoiceOverAudioClips.push_back(LoadEntry(entry));
    return manager;
}

}  // namespace bidtown
