/*
 * Rasterizes two font faces into shared coverage pages and turns styled text into quads that point
 * into those pages. Load has to succeed first: until then Layout places nothing and the metric
 * calls return zero or rough estimates. Layout works in baked pixels throughout: it asks Bake for
 * a regular and a bold set at the rounded size, decodes the runs into placed glyphs, breaks them
 * into lines, and divides by the pixel scale only when writing results. Baked sets are kept for
 * the atlas's lifetime, and a page's version tells a reader when its pixels have changed.
 */
#include "engine/render/gl/GlyphAtlas.h"

// stb is third-party C; its warnings are not ours.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#ifndef BIDTOWN_FONT_DIR
#define BIDTOWN_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace engine {
namespace {

// Punctuation and symbols the interface uses beyond Latin-1.
const int kExtraCodepoints[] = {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC,
                                0x2190, 0x2191, 0x2192, 0x2193, 0x2713, 0x2715, 0x2605, 0xFFFD};
// Find, the second pack range and Baked::extra share this array's order, so one index fits all
// three. U+FFFD has to stay in the list, since Layout falls back to it for characters Find does
// not know.
constexpr int kExtraCount = sizeof kExtraCodepoints / sizeof kExtraCodepoints[0];
// Indexed by FontStyle, in the same order as faces_: 0 is regular, 1 is bold.
const char* kFontFiles[2] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};

}  // namespace

struct GlyphAtlas::Face {
    // stbtt_fontinfo keeps a pointer into these bytes, so they must live as long as info and must
    // not be resized after stbtt_InitFont.
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
};

// One atlas image with the packer that fills it. The context points into pixels; pages_ holds
// pointers, so growing that vector never moves a Page.
struct GlyphAtlas::Page {
    std::vector<unsigned char> pixels = std::vector<unsigned char>(kPageSize * kPageSize, 0);
    stbtt_pack_context context{};
    // Starts at 1, so a reader that remembers 0 for a page it has not fetched sees a difference.
    unsigned version = 1;
    Page() {
        // Stride 0 means tightly packed rows; the one pixel of padding keeps neighbouring glyphs
        // apart under filtering.
        stbtt_PackBegin(&context, pixels.data(), kPageSize, kPageSize, 0, 1, nullptr);
    }
    ~Page() { stbtt_PackEnd(&context); }
};

// The glyphs of one face at one pixel size, all on the same page. As stb reports it, descent is
// negative below the baseline.
struct GlyphAtlas::Baked {
    int page = 0;
    float ascent = 0, descent = 0, lineGap = 0;  // pixels
    std::vector<stbtt_packedchar> latin;  // 32..255
    std::vector<stbtt_packedchar> extra;
    // Maps a character to its packed entry: 'A' (65) is latin[33], and the euro sign is found by
    // the linear search at extra[8]. Control characters below 32 and characters in neither set
    // give null.
    const stbtt_packedchar* Find(char32_t c, int& index, bool& isExtra) const {
        if (c >= 32 && c < 256) {
            index = static_cast<int>(c) - 32;
            isExtra = false;
            return &latin[index];
        }
        for (int i = 0; i < kExtraCount; ++i)
            if (static_cast<char32_t>(kExtraCodepoints[i]) == c) {
                index = i;
                isExtra = true;
                return &extra[i];
            }
        return nullptr;
    }
};

GlyphAtlas::GlyphAtlas() = default;
GlyphAtlas::~GlyphAtlas() = default;

bool GlyphAtlas::Load(std::string& error, const std::string& folder) {
    const std::string dir = folder.empty() ? std::string(BIDTOWN_FONT_DIR) : folder;
    for (int i = 0; i < 2; ++i) {
        const std::string path = dir + "/" + kFontFiles[i];
        std::ifstream in(path, std::ios::binary);
        auto face = std::make_unique<Face>();
        if (in) face->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // An unreadable file leaves data empty and is caught here before stb reads from it.
        if (face->data.empty() || !stbtt_InitFont(&face->info, face->data.data(), stbtt_GetFontOffsetForIndex(face->data.data(), 0))) {
            error = "missing font " + path + " (install fonts-dejavu-core)";
            return false;
        }
        faces_[i] = std::move(face);
    }
    // Set only once both faces are in place, because methods that pass this flag's test use faces_
    // without checking for null.
    loaded_ = true;
    return true;
}

// Packs a set on first use and returns the stored one afterwards. The faces must be loaded.
// Clamping comes before the key is formed, so sizes 2 and 4 share one set.
const GlyphAtlas::Baked& GlyphAtlas::Bake(FontStyle style, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 4, 160);
    auto key = std::make_pair(static_cast<int>(style), pixelSize);
    auto found = baked_.find(key);
    if (found != baked_.end()) return *found->second;

    auto baked = std::make_unique<Baked>();
    Face& face = *faces_[static_cast<int>(style)];
    const float scale = stbtt_ScaleForMappingEmToPixels(&face.info, static_cast<float>(pixelSize));
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&face.info, &ascent, &descent, &gap);
    baked->ascent = ascent * scale;
    baked->descent = descent * scale;
    baked->lineGap = gap * scale;
    baked->latin.resize(224);
    baked->extra.resize(kExtraCount);

    stbtt_pack_range ranges[2] = {};
    // STBTT_POINT_SIZE negates the size, which tells stb to map the em to that many pixels,
    // matching the scale applied to the ascent and descent above. A positive size would fit ascent
    // minus descent instead.
    ranges[0].font_size = STBTT_POINT_SIZE(static_cast<float>(pixelSize));
    ranges[0].first_unicode_codepoint_in_range = 32;
    ranges[0].num_chars = 224;
    ranges[0].chardata_for_range = baked->latin.data();
    ranges[1].font_size = STBTT_POINT_SIZE(static_cast<float>(pixelSize));
    // A non-null codepoint array takes the place of the contiguous range. The cast only satisfies
    // the field's type; stb just reads the array.
    ranges[1].array_of_unicode_codepoints = const_cast<int*>(kExtraCodepoints);
    ranges[1].num_chars = kExtraCount;
    ranges[1].chardata_for_range = baked->extra.data();

    // Try the newest page first; a full page gets a fresh one beside it.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The very first bake creates its page on attempt 0. Attempt 1 is reached only after
        // packing failed, and it always adds a page.
        if (pages_.empty() || attempt == 1) pages_.push_back(std::make_unique<Page>());
        Page& page = *pages_.back();
        // Small text gets horizontal oversampling so letters sit evenly.
        stbtt_PackSetOversampling(&page.context, pixelSize < 28 ? 2 : 1, 1);
        // Counts as success only when the whole set fits, because Baked records a single page
        // number for all its glyphs.
        if (stbtt_PackFontRanges(&page.context, face.data.data(), 0, ranges, 2)) {
            ++page.version;
            baked->page = static_cast<int>(pages_.size()) - 1;
            break;
        }
    }
    auto& slot = baked_[key];
    slot = std::move(baked);
    return *slot;
}

std::vector<unsigned char> GlyphAtlas::RenderGlyph(char32_t cp, bool bold, float pixelSize, int& width, int& height) {
    width = height = 0;
    if (!loaded_) return {};
    Face& face = *faces_[bold ? 1 : 0];
    // Index 0 means the font has no such glyph; leaving here avoids drawing its missing-glyph box.
    if (!stbtt_FindGlyphIndex(&face.info, static_cast<int>(cp))) return {};
    const float scale = stbtt_ScaleForMappingEmToPixels(&face.info, pixelSize);
    int xoff = 0, yoff = 0;
    unsigned char* bitmap = stbtt_GetCodepointBitmap(&face.info, scale, scale, static_cast<int>(cp), &width, &height, &xoff, &yoff);
    std::vector<unsigned char> out;
    // A glyph without an outline, such as a space, has no bitmap, so out stays empty. stb
    // allocated the bitmap, hence the copy and the release through stb.
    if (bitmap) out.assign(bitmap, bitmap + width * height);
    stbtt_FreeBitmap(bitmap, nullptr);
    return out;
}

float GlyphAtlas::Advance(std::string_view utf8, float fontSize, bool bold) const {
    if (!loaded_) return 0.0f;
    const Face& face = *faces_[bold ? 1 : 0];
    const float scale = stbtt_ScaleForMappingEmToPixels(&face.info, fontSize);
    float total = 0.0f;
    for (char32_t c : DecodeUtf8(utf8)) {
        int advance = 0, bearing = 0;
        // Nothing is baked here. Layout rounds to whole pixel sizes, so its widths can differ
        // slightly: 10.4 units at scale 1 are laid out with the 10 pixel set.
        stbtt_GetCodepointHMetrics(&face.info, static_cast<int>(c), &advance, &bearing);
        total += advance * scale;
    }
    return total;
}

float GlyphAtlas::LineHeight(float fontSize) const {
    if (!loaded_) return fontSize * 1.2f;
    const Face& face = *faces_[0];
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&face.info, &ascent, &descent, &gap);
    // descent is negative, so subtracting it adds to the height: 30 - (-8) + 0 makes 38 before
    // scaling.
    return (ascent - descent + gap) * stbtt_ScaleForMappingEmToPixels(&face.info, fontSize);
}

float GlyphAtlas::Ascent(float fontSize) const {
    if (!loaded_) return fontSize;
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&faces_[0]->info, &ascent, &descent, &gap);
    return ascent * stbtt_ScaleForMappingEmToPixels(&faces_[0]->info, fontSize);
}

const unsigned char* GlyphAtlas::pagePixels(int page) const { return pages_.at(page)->pixels.data(); }
unsigned GlyphAtlas::pageVersion(int page) const { return pages_.at(page)->version; }

struct GlyphAtlas::PlacedGlyph {
    char32_t codepoint;
    const Baked* baked;
    const stbtt_packedchar* packed;
    Color color;
    float advance;
};

// Quads are appended to out, which is not cleared, so several texts can share one vector.
Vector2 GlyphAtlas::Layout(const std::vector<StyledRun>& runs, const TextLayoutOptions& o, std::vector<GlyphQuad>& out) {
    if (!loaded_) return {0.0f, 0.0f};
    const float scale = o.pixelScale > 0.0f ? o.pixelScale : 1.0f;
    const int px = std::max(1, static_cast<int>(std::lround(o.fontSize * scale)));
    const Baked& regular = Bake(FontStyle::Regular, px);
    const Baked& bold = Bake(FontStyle::Bold, px);
    // Bake may have added a page: both references stay valid (the map owns them).

    std::vector<PlacedGlyph> glyphs;
    for (const StyledRun& run : runs) {
        const Baked& b = run.bold ? bold : regular;
        for (char32_t c : DecodeUtf8(run.text)) {
            if (c == '\r') continue;
            if (c == '\t') c = ' ';
            int index;
            bool isExtra;
            const stbtt_packedchar* packed = c == '\n' ? nullptr : b.Find(c, index, isExtra);
            // U+FFFD is in the extra set, so from here on only a newline has no packed glyph.
            if (c != '\n' && !packed) packed = b.Find(0xFFFD, index, isExtra);
            glyphs.push_back({c, &b, packed, run.color, packed ? packed->xadvance : 0.0f});
        }
    }

    const float lineHeight = (regular.ascent - regular.descent + regular.lineGap) * o.lineSpacing;
    const float maxWidth = o.wrap && o.width > 0.0f ? o.width * scale : 0.0f;

    // Break into lines: at spaces when a word would overflow, inside a word that alone is
    // wider than the box, and at every newline.
    struct Line {
        std::size_t begin, end;
        float width;
    };
    std::vector<Line> lines;
    std::size_t lineStart = 0;
    float lineWidth = 0.0f;
    std::size_t i = 0;
    // Closes the line that began at lineStart; end is one past its last glyph. The caller resets
    // lineStart and lineWidth.
    auto finish = [&](std::size_t end) {
        // Trailing spaces take no room at the end of a line.
        float w = lineWidth;
        std::size_t e = end;
        while (e > lineStart && glyphs[e - 1].codepoint == ' ') w -= glyphs[--e].advance;
        lines.push_back({lineStart, e, std::max(0.0f, w)});
    };
    while (i < glyphs.size()) {
        if (glyphs[i].codepoint == '\n') {
            finish(i);
            lineStart = ++i;
            lineWidth = 0.0f;
            continue;
        }
        // The next token is a single space, or all the characters up to the next space or newline.
        std::size_t wordEnd = i;
        float wordWidth = 0.0f;
        if (glyphs[i].codepoint == ' ') {
            wordWidth = glyphs[i].advance;
            wordEnd = i + 1;
        } else {
            while (wordEnd < glyphs.size() && glyphs[wordEnd].codepoint != ' ' && glyphs[wordEnd].codepoint != '\n')
                wordWidth += glyphs[wordEnd++].advance;
        }
        const bool isSpace = glyphs[i].codepoint == ' ';
        // Half a pixel of slack keeps float error from wrapping text that just fits. With maxWidth
        // 100 and two 60 pixel words around a 10 pixel space, 70 + 60 exceeds 100.5, so the first
        // line closes at width 60 and the second word opens the next.
        if (maxWidth > 0.0f && !isSpace && lineWidth + wordWidth > maxWidth + 0.5f) {
            if (i > lineStart) {
                finish(i);
                lineStart = i;
                lineWidth = 0.0f;
            }
            if (wordWidth > maxWidth + 0.5f) {
                // Too long for any line: break it between letters.
                for (std::size_t k = i; k < wordEnd; ++k) {
                    // Requiring k > lineStart leaves at least one letter on each line, even in a
                    // box narrower than a letter.
                    if (lineWidth + glyphs[k].advance > maxWidth + 0.5f && k > lineStart) {
                        finish(k);
                        lineStart = k;
                        lineWidth = 0.0f;
                    }
                    lineWidth += glyphs[k].advance;
                }
                i = wordEnd;
                continue;
            }
        }
        if (isSpace && i == lineStart && !lines.empty() && maxWidth > 0.0f) {
            // A wrapped line does not start with the space it broke at.
            lineStart = ++i;
            continue;
        }
        lineWidth += wordWidth;
        i = wordEnd;
    }
    // Runs for empty text too, which therefore takes one line of height; a final newline adds a
    // blank line.
    finish(glyphs.size());

    float widest = 0.0f;
    for (const Line& l : lines) widest = std::max(widest, l.width);
    const float textHeight = lines.size() * lineHeight;
    const float boxW = o.width * scale, boxH = o.height * scale;
    float top = 0.0f;
    // Text taller than its box sticks out equally at both ends: 100 pixels in a box of 60 start at
    // -20. A height of 0 centres the text on the origin.
    if (o.alignY == TextAlignY::Middle) top = (boxH - textHeight) * 0.5f;
    if (o.alignY == TextAlignY::Bottom) top = boxH - textHeight;
    auto snap = [&](float v) { return o.snapToPixels ? std::round(v) : v; };

    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& l = lines[li];
        float x = 0.0f;
        if (o.alignX == TextAlignX::Center) x = (boxW - l.width) * 0.5f;
        if (o.alignX == TextAlignX::Right) x = boxW - l.width;
        x = snap(x);
        // Bold glyphs use the regular ascent as well, so mixed runs share a baseline. Snapping
        // covers the line's start and baseline, while advances within the line stay fractional.
        const float baseline = snap(top + li * lineHeight + regular.ascent);
        for (std::size_t k = l.begin; k < l.end; ++k) {
            const PlacedGlyph& g = glyphs[k];
            if (g.packed && g.codepoint != ' ') {
                stbtt_aligned_quad q;
                // stbtt_GetPackedQuad moves the pen it is given, so it gets copies; x moves on
                // below, for spaces as well.
                float penX = x, penY = baseline;
                // The packed char serves as a one-element array.
                stbtt_GetPackedQuad(g.packed, kPageSize, kPageSize, 0, &penX, &penY, &q, 0);
                out.push_back({q.x0 / scale, q.y0 / scale, q.x1 / scale, q.y1 / scale, q.s0, q.t0, q.s1, q.t1,
                               g.baked->page, g.color});
            }
            x += g.advance;
        }
    }
    return {widest / scale, textHeight / scale};
}

// Runs a full Layout and discards the quads, so it may bake a new set.
Vector2 GlyphAtlas::Measure(const std::vector<StyledRun>& runs, float fontSize, float pixelScale) {
    std::vector<GlyphQuad> scratch;
    TextLayoutOptions o;
    o.fontSize = fontSize;
    o.pixelScale = pixelScale;
    o.wrap = false;
    return Layout(runs, o, scratch);
}

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // The mask keeps the lead byte's payload bits: E2 82 AC starts as 2, becomes 0x82 and ends
        // as 0x20AC.
        char32_t cp = extra <= 0 ? c : c & (0x3F >> extra);
        bool ok = extra >= 0;
        for (int k = 1; ok && k <= extra; ++k) {
            ok = i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
            if (ok) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        if (!ok) {
            // Only one byte is skipped, so a valid character right after a broken sequence
            // survives: E2 followed by 'A' gives U+FFFD and 'A'.
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

}  // namespace engine
