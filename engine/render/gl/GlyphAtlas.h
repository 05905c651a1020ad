#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class FontStyle { Regular = 0, Bold = 1 };

/// A piece of text in one style: what rich text becomes before it is drawn.
struct StyledRun {
    std::string text;  // UTF-8
    bool bold = false;
    Color color{1.0f};
};

enum class TextAlignX { Left, Center, Right };
enum class TextAlignY { Top, Middle, Bottom };

struct TextLayoutOptions {
    /// Font size in layout units (canvas units).
    float fontSize = 36.0f;
    /// The box the text is laid out in, layout units; width <= 0 never wraps.
    float width = 0.0f;
    float height = 0.0f;
    TextAlignX alignX = TextAlignX::Left;
    TextAlignY alignY = TextAlignY::Top;
    bool wrap = true;
    float lineSpacing = 1.0f;
    /// Screen pixels per layout unit: glyphs are baked at fontSize * pixelScale pixels, so
    /// text stays crisp at any window size.
    float pixelScale = 1.0f;
    /// Round glyph origins to whole pixels (screen text; world text leaves it off).
    bool snapToPixels = true;
};

/// One glyph to draw: a rectangle in layout units (origin at the box's top-left, y down)
/// and its place in an atlas page.
struct GlyphQuad {
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
    int page;
    Color color;
};

/// DejaVu Sans regular and bold, baked on demand into single-channel atlas pages with
/// stb_truetype, one set of glyphs per (style, pixel size). Knows nothing of GL: the renderer
/// uploads the pages that changed.
class GlyphAtlas {
public:
    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    /// Reads both fonts from `folder` (the system's DejaVu folder by default). False with a
    /// one-line `error` naming the missing file.
    bool Load(std::string& error, const std::string& folder = "");
    bool loaded() const { return loaded_; }

    /// Lays `runs` out into quads; returns the size the text takes (layout units).
    Vector2 Layout(const std::vector<StyledRun>& runs, const TextLayoutOptions& options,
                   std::vector<GlyphQuad>& out);
    /// Width and height of the text without wrapping, layout units.
    Vector2 Measure(const std::vector<StyledRun>& runs, float fontSize, float pixelScale = 1.0f);

    /// Coverage bitmap of one glyph whose em is `pixelSize` pixels (icons made from glyphs);
    /// empty when the font lacks it.
    std::vector<unsigned char> RenderGlyph(char32_t codepoint, bool bold, float pixelSize, int& width, int& height);
    /// Width of `utf8` at `fontSize` units, from the font's own advances (no pixel rounding).
    float Advance(std::string_view utf8, float fontSize, bool bold) const;
    /// Distance between baselines at `fontSize` units.
    float LineHeight(float fontSize) const;
    /// Height of the ascender above the baseline at `fontSize` units.
    float Ascent(float fontSize) const;

    static constexpr int kPageSize = 1024;
    int pageCount() const { return static_cast<int>(pages_.size()); }
    /// kPageSize x kPageSize coverage bytes of a page.
    const unsigned char* pagePixels(int page) const;
    /// Rises whenever glyphs were added to the page.
    unsigned pageVersion(int page) const;

private:
    struct Face;
    struct Page;
    struct Baked;
    const Baked& Bake(FontStyle style, int pixelSize);
    struct PlacedGlyph;

    std::unique_ptr<Face> faces_[2];
    std::vector<std::unique_ptr<Page>> pages_;
    std::map<std::pair<int, int>, std::unique_ptr<Baked>> baked_;
    bool loaded_ = false;
};

/// Decodes UTF-8; broken sequences read as U+FFFD, one per bad byte.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
