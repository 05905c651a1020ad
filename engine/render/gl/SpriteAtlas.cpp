/*
 * Paints the interface's icons into square cells of one RGBA image and records by name where each
 * picture lies. In Build each icon takes the same path: NextCell hands out a cell, a Painter
 * layers shapes and font glyphs onto it, and Put stores the texture coordinates and raises the
 * version. Shapes are signed distances in pixels, so min joins two, max with a negated one cuts a
 * hole, and subtracting a number grows the outline. AddPicture brings ready-made pixels in through
 * Put as well. The fonts must be loaded before Build, or the glyph parts stay unpainted.
 */
#include "engine/render/gl/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/render/gl/GlyphAtlas.h"
#include "engine/ui/SpriteLibrary.h"

namespace engine {
namespace {

using Sdf = std::function<float(Vector2)>;  // signed distance in cell pixels, < 0 inside

float Circle(Vector2 p, Vector2 c, float r) { return glm::length(p - c) - r; }
// half is the full extent including the rounded corners, because r is taken off before the corner
// distance and again at the end. With half {56, 34} and r 8, a point 60 right of the centre gives
// q.x = 12 and a distance of 12 - 8 = 4.
float Box(Vector2 p, Vector2 c, Vector2 half, float r) {
    Vector2 q = glm::abs(p - c) - half + r;
    return glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}
// A line with round ends of radius r. h is the nearest position along a to b, clamped to the ends;
// a and b must differ, since their squared distance is the divisor.
float Segment(Vector2 p, Vector2 a, Vector2 b, float r) {
    Vector2 pa = p - a, ba = b - a;
    float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - r;
}
// Convex polygon, points in clockwise order on screen (y down).
float Polygon(Vector2 p, const std::vector<Vector2>& v) {
    // d holds a squared distance until the return, which saves a square root per edge. v must not
    // be empty.
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.0f;
    // j trails i by one, so the first edge joins the last point to the first and closes the
    // outline.
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        Vector2 e = v[j] - v[i], w = p - v[i];
        Vector2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        // Counts crossings of a horizontal ray from p: each edge it crosses flips the sign, so an
        // odd number ends negative, meaning inside.
        bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

/// Paints into one cell of the atlas, layer over layer.
struct Painter {
    // The whole atlas image, held by reference; cx and cy are the cell's top-left texel, and the
    // drawing methods take coordinates relative to it.
    std::vector<unsigned char>& pixels;
    int cx, cy;

    // Source-over blending with colour that is not premultiplied. x and y must lie inside the
    // cell, as nothing here stops a write into a neighbour.
    void Blend(int x, int y, const Color& c, float cover) {
        if (cover <= 0.0f) return;
        unsigned char* px = &pixels[((cy + y) * SpriteAtlas::kSize + (cx + x)) * 4];
        const float a = c.w * std::min(cover, 1.0f);
        const float da = px[3] / 255.0f;
        // Full cover of kShade on an empty texel gives 0.28, stored as 71. Half cover of white
        // over that gives 0.64.
        const float outA = a + da * (1.0f - a);
        for (int k = 0; k < 3; ++k) {
            const float dst = px[k] / 255.0f;
            // Dividing by outA undoes the alpha weighting, so a faint edge keeps its full colour.
            // Both layers empty would divide by zero, hence the test.
            const float v = outA > 0.0f ? (c[k] * a + dst * da * (1.0f - a)) / outA : 0.0f;
            px[k] = static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
        }
        px[3] = static_cast<unsigned char>(std::lround(outA * 255.0f));
    }
    void Fill(const Sdf& sdf, const Color& c) {
        // Samples at pixel centres and turns distance into coverage over a one pixel edge: -0.5 is
        // full, 0 is half and 0.5 is none. This holds only while the distance is in pixels.
        for (int y = 0; y < SpriteAtlas::kCell; ++y)
            for (int x = 0; x < SpriteAtlas::kCell; ++x)
                Blend(x, y, c, std::clamp(0.5f - sdf({x + 0.5f, y + 0.5f}), 0.0f, 1.0f));
    }
    /// A glyph of the fonts, centred on `centre`, `size` pixels to the em.
    void Glyph(GlyphAtlas& fonts, char32_t cp, bool bold, float size, Vector2 centre, const Color& c) {
        int w = 0, h = 0;
        // Without loaded fonts, or for a glyph the font lacks, w and h are 0 and the loops paint
        // nothing.
        std::vector<unsigned char> cov = fonts.RenderGlyph(cp, bold, size, w, h);
        // Centres the bitmap's own box, not the advance or the baseline, so a glyph sits in the
        // middle whatever its shape.
        const int x0 = static_cast<int>(std::lround(centre.x - w * 0.5f));
        const int y0 = static_cast<int>(std::lround(centre.y - h * 0.5f));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int px = x0 + x, py = y0 + y;
                // Parts of a large glyph beyond the cell are dropped, which keeps them out of
                // neighbouring icons.
                if (px < 0 || py < 0 || px >= SpriteAtlas::kCell || py >= SpriteAtlas::kCell) continue;
                Blend(px, py, c, cov[y * w + x] / 255.0f);
            }
    }
};

const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Color kShade{0.0f, 0.0f, 0.0f, 0.28f};

}  // namespace

SpriteAtlas::SpriteAtlas() : pixels_(static_cast<std::size_t>(kSize) * kSize * 4, 0) {}

// Hands out cells row by row and never takes one back. With 4 cells to a row, number 5 would be
// column 1 of row 1. When the atlas is full it returns false and leaves x and y unset.
bool SpriteAtlas::NextCell(int& x, int& y) {
    const int perRow = kSize / kCell;
    if (nextCell_ >= perRow * perRow) return false;
    x = (nextCell_ % perRow) * kCell;
    y = (nextCell_ / perRow) * kCell;
    ++nextCell_;
    return true;
}

void SpriteAtlas::Put(const std::string& name, int cx, int cy) {
    SpriteEntry e;
    // Half a texel in, so filtering never reaches the neighbouring cell.
    e.uvMin = {(cx + 0.5f) / kSize, (cy + 0.5f) / kSize};
    e.uvMax = {(cx + kCell - 0.5f) / kSize, (cy + kCell - 0.5f) / kSize};
    e.size = {static_cast<float>(kCell), static_cast<float>(kCell)};
    entries_[name] = e;
    SpriteLibrary::Register(name, e.size);
    // Raised after the pixels and the entry are in place, so callers write the cell before calling
    // Put.
    ++version_;
}

// Accepts exactly one cell of RGBA bytes. False means a wrong size or a full atlas, and nothing
// has changed then.
bool SpriteAtlas::AddPicture(const std::string& name, const std::vector<unsigned char>& rgba) {
    if (rgba.size() != static_cast<std::size_t>(kCell) * kCell * 4) return false;
    int cx, cy;
    auto found = entries_.find(name);
    if (found != entries_.end() && found->second.kind == SpriteEntry::Kind::Picture) {
        // Recovers the cell of an existing picture by undoing the half texel inset in Put, so
        // replacing a picture uses no new cell. Rounding absorbs float error.
        cx = static_cast<int>(std::lround(found->second.uvMin.x * kSize - 0.5f));
        cy = static_cast<int>(std::lround(found->second.uvMin.y * kSize - 0.5f));
    } else if (!NextCell(cx, cy)) {
        return false;
    }
    for (int y = 0; y < kCell; ++y)
        std::copy_n(&rgba[y * kCell * 4], kCell * 4, &pixels_[((cy + y) * kSize + cx) * 4]);
    Put(name, cx, cy);
    return true;
}

const SpriteEntry* SpriteAtlas::Find(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

std::vector<std::string> SpriteAtlas::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, e] : entries_) names.push_back(name);
    return names;
}

void SpriteAtlas::Build(GlyphAtlas& fonts) {
    // These entries own no cell: only a kind and a corner radius are stored, so the pixels and
    // version_ stay as they are.
    auto shape = [&](const std::string& name, SpriteEntry::Kind kind, float radius) {
        SpriteEntry e;
        e.kind = kind;
        e.radius = radius;
        e.size = {64.0f, 64.0f};
        entries_[name] = e;
        SpriteLibrary::Register(name, e.size);
    };
    shape("Panel", SpriteEntry::Kind::RoundedRect, 28.0f);
    shape("PanelSmall", SpriteEntry::Kind::RoundedRect, 14.0f);
    shape("Button", SpriteEntry::Kind::RoundedRect, 20.0f);
    shape("Circle", SpriteEntry::Kind::Circle, 0.0f);

    auto icon = [&](const std::string& name, const std::function<void(Painter&)>& paint) {
        int cx, cy;
        // With no cell left the icon is skipped whole: nothing is painted and its name gets no
        // entry.
        if (!NextCell(cx, cy)) return;
        Painter p{pixels_, cx, cy};
        paint(p);
        Put(name, cx, cy);
    };
    const Vector2 c{64.0f, 64.0f};
    // A constant distance far below zero covers every texel fully, leaving a solid white cell.
    icon("White", [](Painter& p) { p.Fill([](Vector2) { return -100.0f; }, kWhite); });
    icon("Cash", [&](Painter& p) {
        const Color dark{0.13f, 0.45f, 0.22f, 1.0f}, bill{0.36f, 0.74f, 0.40f, 1.0f}, light{0.62f, 0.88f, 0.60f, 1.0f};
        // Layers go from back to front, since Blend puts each on top of the last; the shadow
        // therefore comes first, shifted right and down.
        p.Fill([&](Vector2 q) { return Box(q, c + Vector2(3, 4), {56, 34}, 8); }, kShade);
        p.Fill([&](Vector2 q) { return Box(q, c, {56, 34}, 8); }, dark);
        p.Fill([&](Vector2 q) { return Box(q, c, {50, 28}, 5); }, bill);
        p.Fill([&](Vector2 q) { return Circle(q, c, 22); }, light);
        p.Glyph(fonts, U'$', true, 46.0f, c, dark);
    });
    icon("XP", [&](Painter& p) {
        std::vector<Vector2> star;
        for (int i = 0; i < 10; ++i) {
            // Ten points 36 degrees apart, starting straight up. Even ones are tips at radius 58
            // and odd ones notches at 26, all moved 4 down, so the first tip is at (64, 10).
            const float a = -1.5707963f + i * 0.6283185f;
            const float r = i % 2 ? 26.0f : 58.0f;
            star.push_back(c + Vector2(std::cos(a), std::sin(a)) * r + Vector2(0, 4));
        }
        // The star is concave: draw it as five triangles over its centre.
        auto starSdf = [star](Vector2 q) {
            float d = 1e9f;
            for (int i = 0; i < 10; i += 2) {
                // A tip with the notches on either side of it; adding 9 modulo 10 steps back one
                // and wraps from 0 to 9.
                const Vector2 a = star[(i + 9) % 10], tip = star[i], b = star[(i + 1) % 10];
                const Vector2 centre = (star[1] + star[3] + star[5] + star[7] + star[9]) * 0.2f;
                d = std::min(d, Polygon(q, {centre, a, tip, b}));
            }
            // The pentagon of notches covers the seams between the five pieces. The distance would
            // be 0 along them, and the fill shrunk by 6 below would leave them unpainted.
            d = std::min(d, Polygon(q, {star[1], star[3], star[5], star[7], star[9]}));
            return d - 3.0f;  // round the points a little
        };
        p.Fill([&](Vector2 q) { return starSdf(q - Vector2(2, 3)); }, kShade);
        p.Fill(starSdf, {0.85f, 0.55f, 0.08f, 1.0f});
        // Adding 6 shrinks the star by 6 pixels, so the darker fill beneath shows as a rim.
        p.Fill([&](Vector2 q) { return starSdf(q) + 6.0f; }, {1.0f, 0.80f, 0.20f, 1.0f});
        p.Glyph(fonts, U'X', true, 30.0f, c + Vector2(-9, 7), {0.55f, 0.30f, 0.02f, 1.0f});
        p.Glyph(fonts, U'P', true, 30.0f, c + Vector2(10, 7), {0.55f, 0.30f, 0.02f, 1.0f});
    });
    icon("Lock", [&](Painter& p) {
        p.Fill([&](Vector2 q) {
            const float ring = std::abs(Circle(q, c + Vector2(0, -14), 26)) - 8.0f;
            // Below y = 68 the distance is at least 1000, so nothing is painted there. The two
            // straight legs carry on from the ring with the same centre line and half width.
            return q.y > c.y - 14 + 18 ? std::max(ring, 1e3f) : ring;  // only the arch
        }, kWhite);
        p.Fill([&](Vector2 q) { return Segment(q, c + Vector2(-26, -14), c + Vector2(-26, 6), 8); }, kWhite);
        p.Fill([&](Vector2 q) { return Segment(q, c + Vector2(26, -14), c + Vector2(26, 6), 8); }, kWhite);
        p.Fill([&](Vector2 q) {
            const float body = Box(q, c + Vector2(0, 24), {44, 34}, 9);
            const float hole = std::min(Circle(q, c + Vector2(0, 18), 8), Box(q, c + Vector2(0, 32), {4, 12}, 2));
            // The keyhole has to be cut from the distance itself, because Blend can only add paint
            // and cannot erase a layer.
            return std::max(body, -hole);
        }, kWhite);
    });
    icon("Hand", [&](Painter& p) {
        // A hand pointing up: index finger, palm with folded knuckles, thumb; outlined dark so
        // it reads over light and dark alike.
        auto hand = [&](Vector2 q) {
            float d = Segment(q, {54, 16}, {54, 66}, 11);
            d = std::min(d, Box(q, {68, 90}, {28, 25}, 13));
            d = std::min(d, Circle(q, {75, 66}, 10));
            d = std::min(d, Circle(q, {89, 70}, 9.5f));
            d = std::min(d, Segment(q, {44, 88}, {28, 70}, 9));
            return d;
        };
        // Grown by 5 like the dark outline, so the shadow follows the outlined hand and not the
        // smaller white one.
        p.Fill([&](Vector2 q) { return hand(q - Vector2(2, 3)) - 5.0f; }, kShade);
        p.Fill([&](Vector2 q) { return hand(q) - 5.0f; }, {0.12f, 0.12f, 0.14f, 1.0f});
        p.Fill(hand, kWhite);
    });
    auto arrow = [&](const std::string& name, float angle) {
        icon(name, [&, angle](Painter& p) {
            const float ca = std::cos(angle), sa = std::sin(angle);
            // Drawn pointing right, turned by `angle` (y down, so positive turns clockwise).
            auto rot = [&](Vector2 q) {
                // Turns the sample point back instead of the shape. For ArrowDown a point 46 below
                // the centre maps to 46 right of it, where the drawn tip lies.
                Vector2 d = q - c;
                return c + Vector2(ca * d.x + sa * d.y, -sa * d.x + ca * d.y);
            };
            auto sdf = [&](Vector2 q) {
                q = rot(q);
                const float head = Polygon(q, {c + Vector2(4, -40), c + Vector2(46, 0), c + Vector2(4, 40)}) - 4.0f;
                const float shaft = Box(q, c + Vector2(-18, 0), {26, 13}, 4);
                return std::min(head, shaft);
            };
            // The shift happens before the turn inside sdf, so all four arrows cast their shadow
            // to the same side.
            p.Fill([&](Vector2 q) { return sdf(q - Vector2(2, 3)); }, kShade);
            p.Fill(sdf, kWhite);
        });
    };
    arrow("ArrowRight", 0.0f);
    arrow("ArrowDown", 1.5707963f);
    arrow("ArrowLeft", 3.1415926f);
    arrow("ArrowUp", -1.5707963f);
    icon("Star", [&](Painter& p) { p.Glyph(fonts, 0x2605, false, 120.0f, c, kWhite); });
    icon("Check", [&](Painter& p) {
        p.Fill([&](Vector2 q) {
            // Both strokes share the point (-10, 28), and their round ends merge into a smooth
            // corner.
            return std::min(Segment(q, c + Vector2(-36, 2), c + Vector2(-10, 28), 10),
                            Segment(q, c + Vector2(-10, 28), c + Vector2(38, -28), 10));
        }, kWhite);
    });
    icon("Close", [&](Painter& p) {
        p.Fill([&](Vector2 q) {
            return std::min(Segment(q, c + Vector2(-30, -30), c + Vector2(30, 30), 10),
                            Segment(q, c + Vector2(30, -30), c + Vector2(-30, 30), 10));
        }, kWhite);
    });
    icon("Pause", [&](Painter& p) {
        p.Fill([&](Vector2 q) { return std::min(Box(q, c + Vector2(-18, 0), {10, 38}, 4), Box(q, c + Vector2(18, 0), {10, 38}, 4)); }, kWhite);
    });
    icon("Play", [&](Painter& p) {
        p.Fill([&](Vector2 q) { return Polygon(q, {c + Vector2(-26, -40), c + Vector2(42, 0), c + Vector2(-26, 40)}) - 4.0f; }, kWhite);
    });
    icon("Home", [&](Painter& p) {
        p.Fill([&](Vector2 q) {
            const float roof = Polygon(q, {c + Vector2(-50, -2), c + Vector2(0, -48), c + Vector2(50, -2)}) - 3.0f;
            const float walls = Box(q, c + Vector2(0, 20), {34, 28}, 3);
            // The door runs to 50 below the centre and the walls only to 48, so the opening
            // reaches through the bottom edge.
            const float door = Box(q, c + Vector2(0, 32), {10, 18}, 2);
            return std::max(std::min(roof, walls), -door);
        }, kWhite);
    });
    icon("Gear", [&](Painter& p) {
        p.Fill([&](Vector2 q) {
            Vector2 d = q - c;
            const float a = std::atan2(d.y, d.x);
            // Eight teeth, with the radius moving between 31 and 49. Multiplying the cosine by 2.5
            // before clamping flattens tops and gaps and steepens the flanks.
            const float teeth = 40.0f + 9.0f * std::clamp(std::cos(a * 8.0f) * 2.5f, -1.0f, 1.0f);
            return std::max(glm::length(d) - teeth, -(glm::length(d) - 16.0f));
        }, kWhite);
    });
    icon("Marker", [&](Painter& p) {
        auto pin = [&](Vector2 q) {
            const float head = Circle(q, c + Vector2(0, -14), 36);
            // At 18 below its centre the 36 pixel head is about 31 wide to each side, so the
            // triangle's upper corners meet the circle without a step.
            const float tip = Polygon(q, {c + Vector2(-31, 4), c + Vector2(31, 4), c + Vector2(0, 56)});
            return std::max(std::min(head, tip), -Circle(q, c + Vector2(0, -14), 14));
        };
        p.Fill([&](Vector2 q) { return pin(q - Vector2(2, 3)); }, kShade);
        p.Fill(pin, kWhite);
    });
    // The HUD's menu icons, white so each button tints its own.
    icon("Gavel", [&](Painter& p) {
        auto gavel = [&](Vector2 q) {
            // The head turned 45 degrees: a block across the handle's top end.
            const Vector2 d = q - (c + Vector2(-10, -16));
            const Vector2 r{(d.x - d.y) * 0.7071f, (d.x + d.y) * 0.7071f};
            // Box subtracts its centre again, so c is added to the turned offset to cancel that.
            // The head's long side then runs up to the right, square to the handle.
            float g = Box(r + c, c, {34, 15}, 5);
            g = std::min(g, Segment(q, c + Vector2(-4, -10), c + Vector2(34, 28), 8));
            return std::min(g, Box(q, c + Vector2(6, 46), {40, 8}, 4));
        };
        p.Fill([&](Vector2 q) { return gavel(q - Vector2(2, 3)); }, kShade);
        p.Fill(gavel, kWhite);
    });
    icon("Warehouse", [&](Painter& p) {
        auto shed = [&](Vector2 q) {
            const float roof = Polygon(q, {c + Vector2(-54, -12), c + Vector2(0, -48), c + Vector2(54, -12)}) - 3.0f;
            const float walls = Box(q, c + Vector2(0, 18), {44, 32}, 3);
            float door = Box(q, c + Vector2(0, 30), {26, 21}, 2);
            // The roll-up door's slats.
            for (int i = 0; i < 3; ++i) door = std::max(door, -Box(q, c + Vector2(0, 18 + i * 11), {26, 2}, 0));
            return std::max(std::min(roof, walls), -door);
        };
        p.Fill([&](Vector2 q) { return shed(q - Vector2(2, 3)); }, kShade);
        p.Fill(shed, kWhite);
    });
    icon("Key", [&](Painter& p) {
        auto key = [&](Vector2 q) {
            const float bow = std::max(Circle(q, c + Vector2(-26, 0), 24), -Circle(q, c + Vector2(-26, 0), 10));
            // The shaft begins at x = -16, exactly where the bow's hole ends, so it joins the ring
            // without closing the hole.
            float k = std::min(bow, Box(q, c + Vector2(16, 0), {32, 7}, 3));
            k = std::min(k, Box(q, c + Vector2(32, 14), {5, 12}, 2));
            return std::min(k, Box(q, c + Vector2(44, 12), {5, 10}, 2));
        };
        p.Fill([&](Vector2 q) { return key(q - Vector2(2, 3)); }, kShade);
        p.Fill(key, kWhite);
    });
    icon("Box", [&](Painter& p) {
        auto crate = [&](Vector2 q) {
            float b = Box(q, c + Vector2(0, 8), {46, 38}, 6);
            b = std::max(b, -Box(q, c + Vector2(0, -16), {46, 3}, 0));  // the lid's edge
            b = std::max(b, -Box(q, c + Vector2(0, 16), {16, 5}, 2));   // the handle slot
            return b;
        };
        p.Fill([&](Vector2 q) { return crate(q - Vector2(2, 3)); }, kShade);
        p.Fill(crate, kWhite);
    });
    icon("Grid", [&](Painter& p) {
        auto grid = [&](Vector2 q) {
            float g = 1e9f;
            // i % 2 picks the column and i / 2 the row, so i = 2 is the lower left. The squares
            // reach within 4 of the centre lines, leaving gaps of 8.
            for (int i = 0; i < 4; ++i) g = std::min(g, Box(q, c + Vector2(i % 2 ? 22 : -22, i / 2 ? 22 : -22), {18, 18}, 6));
            return g;
        };
        p.Fill([&](Vector2 q) { return grid(q - Vector2(2, 3)); }, kShade);
        p.Fill(grid, kWhite);
    });
    icon("Car", [&](Painter& p) {
        // A pick-up seen from the side: cab, bed, and two wheels cut clear of the body.
        auto truck = [&](Vector2 q) {
            float t = std::min(Box(q, c + Vector2(0, 8), {54, 16}, 6), Box(q, c + Vector2(-14, -16), {24, 14}, 6));
            t = std::max(t, -Box(q, c + Vector2(-12, -16), {14, 7}, 2));  // the window
            for (float x : {-30.0f, 30.0f}) t = std::max(t, -Circle(q, c + Vector2(x, 26), 17));
            // Wheels of 12 go in after the cuts of 17, leaving a 5 pixel gap; cutting afterwards
            // would remove them.
            for (float x : {-30.0f, 30.0f}) t = std::min(t, Circle(q, c + Vector2(x, 26), 12));
            return t;
        };
        p.Fill([&](Vector2 q) { return truck(q - Vector2(2, 3)); }, kShade);
        p.Fill(truck, kWhite);
    });
    icon("Alert", [&](Painter& p) {
        p.Fill([&](Vector2 q) { return Circle(q, c + Vector2(2, 3), 56); }, kShade);
        p.Fill([&](Vector2 q) { return Circle(q, c, 56); }, kWhite);
        // Smaller than the white disc by 8, which stays visible as a rim.
        p.Fill([&](Vector2 q) { return Circle(q, c, 48); }, {0.93f, 0.22f, 0.24f, 1.0f});
        p.Glyph(fonts, U'!', true, 84.0f, c, kWhite);
    });
    // The absolute value turns the disc into its outline, and subtracting 7 thickens that to a
    // band from radius 47 to 61.
    icon("Ring", [&](Painter& p) { p.Fill([&](Vector2 q) { return std::abs(Circle(q, c, 54)) - 7.0f; }, kWhite); });
    icon("Dot", [&](Painter& p) { p.Fill([&](Vector2 q) { return Circle(q, c, 60); }, kWhite); });
}

}  // namespace engine
