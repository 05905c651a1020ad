#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GlyphAtlas;

/// How an interface sprite is drawn.
struct SpriteEntry {
    enum class Kind {
        /// A cell of the RGBA atlas.
        Picture,
        /// A rectangle drawn from its distance field, corners rounded by `radius` (canvas
        /// units): the nine-slice panels, at any size without stretching.
        RoundedRect,
        /// The largest circle (or pill) that fits the element.
        Circle,
    };
    Kind kind = Kind::Picture;
    Vector2 uvMin{0.0f}, uvMax{0.0f};
    float radius = 0.0f;
    /// Native size, pixels.
    Vector2 size{0.0f};
};

/// The sprites the interface draws by name: icons painted by code (cash, XP, lock, hand,
/// arrows, star, gear, ...), rounded panels and circles as shapes, and pictures that are
/// added later (item pictures rendered from their models). Pictures live in one RGBA atlas.
class SpriteAtlas {
public:
    static constexpr int kSize = 1024;
    static constexpr int kCell = 128;

    SpriteAtlas();
    /// Paints the built-in icons (glyph-based ones use the fonts) and registers every name
    /// and native size with the interface's sprite library.
    void Build(GlyphAtlas& fonts);

    const SpriteEntry* Find(std::string_view name) const;
    /// A free cell for a picture of `kCell` pixels; false when the atlas is full. Its
    /// pixels (rows from the top) go through `Write`.
    bool AddPicture(const std::string& name, const std::vector<unsigned char>& rgba);
    std::vector<std::string> Names() const;

    const std::vector<unsigned char>& pixels() const { return pixels_; }
    /// Rises when pixels changed (the renderer re-uploads).
    unsigned version() const { return version_; }

private:
    bool NextCell(int& x, int& y);
    void Put(const std::string& name, int cx, int cy);

    std::vector<unsigned char> pixels_;
    std::map<std::string, SpriteEntry, std::less<>> entries_;
    int nextCell_ = 0;
    unsigned version_ = 1;
};

}  // namespace engine
