#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace bidtown {

class SoundManager;

/// Builds the sound manager of a scene from the game's sounds: content/sounds/sounds.json lists
/// one file per slot (with its loop setting) and the male and female bid calls.
class SoundLibrary {
public:
    /// Adds a SoundManager to `owner` with one child object per slot, each holding the slot's
    /// source with the slot's clip. `slotCount` limits the slots (the main menu needs few);
    /// -1 takes every slot of the index. The index loads all or nothing: a file that is
    /// unreadable, has no slots or any entry of the wrong shape is logged (file and field) and
    /// leaves the manager without sounds. A clip file that is missing logs its own error and
    /// gives its slot a clip of length 0.
    static SoundManager* AddSoundManager(engine::GameObject* owner, int slotCount = -1);
    /// The index file, in the folder the engine loads sounds from.
    static std::string IndexPath();
};

}  // namespace bidtown
