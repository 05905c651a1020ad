#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class GameObject;

/// Pictures of 3D models wanted as interface sprites (item pictures, bidder avatars). Game
/// code asks by sprite name with the model's object tree; the window renders each once at its
/// next frame, while headless runs only learn the sprite's size. A model destroyed before
/// then is skipped.
class PictureRequests {
public:
    struct Request {
        std::string sprite;
        Ref<GameObject> model;
    };
    /// Asks for `model` drawn as the sprite `sprite`. A later request of the same name replaces
    /// one not yet taken (and redraws it once taken).
    static void Add(const std::string& sprite, GameObject* model);
    /// Hands over what was asked since the last call.
    static std::vector<Request> Take();
    static void Clear();
    /// Pixel size of every such picture.
    static constexpr int kPixels = 128;
};

}  // namespace engine
