/*
 * Turns the state of a canvas's HUD into rectangles, sprites and glyphs queued in the interface
 * batch that is already open. Draw() finds where the minimap and the compass go, then hands each
 * its centre and size in the root's own units, y up; the shapes pass through the root's matrix.
 * Icon() and Text() do the sprite and glyph work for both. The order of the calls is the order of
 * layering, so panels are queued before what lies on them.
 */
#include "engine/render/gl/GlNavigationHudDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/gl/GlUiRenderer.h"
#include "engine/render/gl/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/NavigationHUD.h"
#include "engine/ui/NavigationMarker.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

const Color kPanel{0.08f, 0.10f, 0.14f, 0.72f};
const Color kWhite{1.0f, 1.0f, 1.0f, 0.95f};
const Color kNorth{1.0f, 0.45f, 0.40f, 1.0f};

}  // namespace

GlNavigationHudDrawer::GlNavigationHudDrawer(GlUiRenderer& ui, GlyphAtlas& glyphs, const SpriteAtlas& sprites)
    : ui_(ui), glyphs_(glyphs), sprites_(sprites) {}

void GlNavigationHudDrawer::Draw(Canvas& canvas, float ppu) {
    NavigationHUD* hud = canvas.GetComponent<NavigationHUD>();
    RectTransform* root = canvas.rectTransform();
    if (!hud || !hud->isActiveAndEnabled() || !root) return;
    const Matrix4 m = root->localToWorldMatrix();
    const UIRect area = root->rect();
    Vector2 centre, size;
    // The fallback leaves 40 units to the right edge (190 - 150) and 150 above the disc. That
    // clears the fallback compass, whose icons reach 50 + 27 + 26 + 20 = 123 units below the top.
    Place(*root, "Minimap", {area.x + area.width - 190.0f, area.y + area.height - 300.0f}, {300.0f, 300.0f}, centre, size);
    DrawMinimap(*hud, m, centre, size, ppu);
    Place(*root, "Compass", {area.x + area.width * 0.5f, area.y + area.height - 50.0f}, {760.0f, 54.0f}, centre, size);
    DrawCompass(*hud, m, centre, size, ppu);
}

void GlNavigationHudDrawer::Place(RectTransform& root, const char* name, Vector2 fallbackCentre, Vector2 fallbackSize,
                                  Vector2& centre, Vector2& size) {
    centre = fallbackCentre;
    size = fallbackSize;
    if (Transform* t = root.Find(name))
        if (auto* rt = dynamic_cast<RectTransform*>(t); rt && rt->gameObject()->activeInHierarchy()) {
            // The child may be nested, scaled or anchored anywhere, so its centre goes to world
            // space and back into the root's space, where the drawing happens.
            const Vector3 c = root.InverseTransformPoint(rt->TransformPoint(Vector3(rt->rect().center(), 0.0f)));
            centre = Vector2(c);
            size = rt->rect().size();
        }
}

void GlNavigationHudDrawer::DrawMinimap(const NavigationHUD& hud, const Matrix4& m, Vector2 centre, Vector2 size,
                                        float ppu) {
    // The smaller side sets the disc, and a corner radius of half the side turns each square below
    // into a circle.
    const float r = std::min(size.x, size.y) * 0.5f;
    ui_.Rect(m, centre - Vector2(r) + Vector2(0.0f, -5.0f), centre + Vector2(r) + Vector2(0.0f, -5.0f),
             {0.0f, 0.0f, 0.0f, 0.25f}, r, 8.0f);
    ui_.Rect(m, centre - Vector2(r), centre + Vector2(r), kPanel, r);
    ui_.Frame(m, centre - Vector2(r), centre + Vector2(r), {1.0f, 1.0f, 1.0f, 0.35f}, r, 4.0f);
    ui_.Frame(m, centre - Vector2(r * 0.5f), centre + Vector2(r * 0.5f), {1.0f, 1.0f, 1.0f, 0.12f}, r * 0.5f, 2.0f);
    if (hud.minimapRotates) {
        // North sits where +Z is, turned against the heading.
        const float a = glm::radians(-hud.Heading());
        // With a heading of 90 degrees a is -90, so the offset is (-1, 0) and the N stands left of
        // the centre: facing east, north is to the left.
        const Vector2 n = centre + Vector2(std::sin(a), std::cos(a)) * (r - 22.0f);
        Text(m, "N", true, 26.0f, n, kNorth, ppu);
    }
    for (const auto& blip : hud.Minimap()) {
        // An offset of length 1 puts an 18-unit icon exactly against the rim.
        const Vector2 c = centre + blip.offset * (r - 18.0f);
        Icon(m, blip.marker->icon, c, blip.onEdge ? 13.0f : 18.0f, blip.marker->color);
    }
    Icon(m, "ArrowUp", centre, 20.0f, kWhite);
}

void GlNavigationHudDrawer::DrawCompass(const NavigationHUD& hud, const Matrix4& m, Vector2 centre, Vector2 size,
                                        float ppu) {
    const Vector2 half = size * 0.5f;
    ui_.Rect(m, centre - half, centre + half, kPanel, half.y);
    const float heading = hud.Heading();
    const float fov = std::max(hud.compassFieldOfView, 1.0f);
    // Bearings of half the field of view land 24 units inside the strip's ends. With a field of
    // 180 and a half width of 380, bearing 45 is 45 / 90 * 356 = 178 units right of the centre.
    auto xOf = [&](float bearing) { return centre.x + bearing / (fov * 0.5f) * (half.x - 24.0f); };
    const char* names[] = {"N", "E", "S", "W"};
    for (int deg = 0; deg < 360; deg += 15) {
        // Wraps the difference to -180..180. For north at heading 350: 0 - 350 + 540 = 190, less
        // 180 is 10, so N shows 10 degrees to the right. The 540 keeps the sum positive for
        // headings up to 360, since fmod keeps the sign.
        float bearing = std::fmod(deg - heading + 540.0f, 360.0f) - 180.0f;
        if (std::abs(bearing) > fov * 0.5f) continue;
        const float x = xOf(bearing);
        if (deg % 90 == 0) {
            Text(m, names[deg / 90], true, 28.0f, {x, centre.y}, deg == 0 ? kNorth : kWhite, ppu);
        } else {
            const float h = deg % 45 == 0 ? 12.0f : 7.0f;
            ui_.Rect(m, {x - 1.5f, centre.y - h}, {x + 1.5f, centre.y + h}, {1.0f, 1.0f, 1.0f, 0.5f});
        }
    }
    const auto& marks = hud.Compass();
    std::vector<float> xs, distances;
    for (const auto& mark : marks) {
        // Clamped, not skipped like the ticks: a destination outside the field stays at the end of
        // the strip on its side.
        xs.push_back(xOf(std::clamp(mark.bearing, -fov * 0.5f, fov * 0.5f)));
        distances.push_back(mark.distance);
    }
    constexpr float kLabelWidth = 88.0f;
    const std::vector<bool> labelled = DistanceLabelsShown(xs, distances, kLabelWidth);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const Vector2 c{xs[i], centre.y - half.y - 26.0f};
        const auto& marker = *marks[i].marker;
        Icon(m, marker.icon.empty() ? "Marker" : marker.icon, c, 20.0f, marker.color);
        if (labelled[i])
            Text(m, std::to_string(static_cast<int>(std::lround(marks[i].distance))) + " m", false, 22.0f,
                 c + Vector2(0.0f, -34.0f), kWhite, ppu);
    }
    // The heading itself, a notch under the middle.
    ui_.Rect(m, {centre.x - 2.0f, centre.y - half.y - 6.0f}, {centre.x + 2.0f, centre.y - half.y + 8.0f},
             {1.0f, 0.84f, 0.25f, 1.0f});
}

std::vector<bool> GlNavigationHudDrawer::DistanceLabelsShown(const std::vector<float>& x,
                                                             const std::vector<float>& distance, float minGap) {
    // Where destinations bunch up, the nearest keeps its distance, so no label is drawn over another.
    std::vector<std::size_t> order(x.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Stable, so of two marks equally far away the earlier one is served first.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return distance[a] < distance[b]; });
    std::vector<bool> shown(x.size(), false);
    std::vector<float> taken;
    for (std::size_t i : order) {
        // With x = 0, 50, 100, distances 30, 10, 20 and a gap of 88, the middle mark goes first
        // and both others are 50 from it, so only it is labelled. A mark left out is not added to
        // taken and so blocks nobody.
        const bool crowded = std::any_of(taken.begin(), taken.end(), [&](float t) { return std::abs(t - x[i]) < minGap; });
        if (crowded) continue;
        shown[i] = true;
        taken.push_back(x[i]);
    }
    return shown;
}

void GlNavigationHudDrawer::Icon(const Matrix4& m, const std::string& name, Vector2 c, float half, const Color& color) {
    const SpriteEntry* e = sprites_.Find(name.empty() ? "Dot" : name);
    if (!e || e->kind != SpriteEntry::Kind::Picture) e = sprites_.Find("Dot");
    // The v coordinates are swapped because the atlas runs down while canvas units run up.
    ui_.Sprite(m, c - Vector2(half), c + Vector2(half), {e->uvMin.x, e->uvMax.y}, {e->uvMax.x, e->uvMin.y}, color);
}

void GlNavigationHudDrawer::Text(const Matrix4& m, const std::string& text, bool bold, float size, Vector2 centre,
                                 const Color& color, float ppu) {
    TextLayoutOptions o;
    o.fontSize = size;
    o.wrap = false;
    o.pixelScale = ppu;
    glyphScratch_.clear();
    // The layout comes first because its extent is needed to centre the text: the origin is the
    // top left corner, half the extent left of and above the centre.
    const Vector2 extent = glyphs_.Layout({StyledRun{text, bold, color}}, o, glyphScratch_);
    ui_.SyncGlyphs(glyphs_);
    const Vector4 origin = m * Vector4(centre.x - extent.x * 0.5f, centre.y + extent.y * 0.5f, 0.0f, 1.0f);
    // The origin is already in screen pixels here, so the glyphs get an identity matrix and ppu
    // instead of m.
    ui_.Glyphs(Matrix4(1.0f), glyphScratch_, {std::round(origin.x), std::round(origin.y)}, ppu);
}

}  // namespace engine
