#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/gl/GlyphAtlas.h"

namespace engine {

class Canvas;
class GlUiRenderer;
class NavigationHUD;
class RectTransform;
class SpriteAtlas;

/// Draws a screen canvas's `NavigationHUD`: a minimap disc with the player's arrow at its
/// centre and the destinations around it, and a compass strip with headings and the
/// destinations' bearings and distances. Children of the canvas named `Minimap` and `Compass`
/// place them; otherwise they sit top right and top centre.
class GlNavigationHudDrawer {
public:
    GlNavigationHudDrawer(GlUiRenderer& ui, GlyphAtlas& glyphs, const SpriteAtlas& sprites);

    /// Queues the HUD of `canvas`, if it has an active one, into the batch the canvas is drawn
    /// in (between the interface renderer's Begin and End). `pixelsPerUnit`: screen pixels per
    /// canvas unit, the size text is baked at.
    void Draw(Canvas& canvas, float pixelsPerUnit);

    /// Which compass marks get their distance label: nearest first, a mark whose label would
    /// come nearer than `minGap` units to one already shown is left without. `x` and `distance`
    /// are the marks' positions on the strip and distances, in the same order as the result.
    static std::vector<bool> DistanceLabelsShown(const std::vector<float>& x, const std::vector<float>& distance,
                                                 float minGap);

private:
    /// Centre and size (canvas units) of the child of `root` named `name`, else the fallback.
    static void Place(RectTransform& root, const char* name, Vector2 fallbackCentre, Vector2 fallbackSize,
                      Vector2& centre, Vector2& size);
    void DrawMinimap(const NavigationHUD& hud, const Matrix4& m, Vector2 centre, Vector2 size, float pixelsPerUnit);
    void DrawCompass(const NavigationHUD& hud, const Matrix4& m, Vector2 centre, Vector2 size, float pixelsPerUnit);
    /// A picture sprite (a marker's icon; `Dot` when it names none) `half` units each way of `c`.
    void Icon(const Matrix4& m, const std::string& name, Vector2 c, float half, const Color& color);
    /// Plain text centred on `centre` (canvas units, y up) under matrix `m`.
    void Text(const Matrix4& m, const std::string& text, bool bold, float size, Vector2 centre, const Color& color,
              float pixelsPerUnit);

    GlUiRenderer& ui_;
    GlyphAtlas& glyphs_;
    const SpriteAtlas& sprites_;
    std::vector<GlyphQuad> glyphScratch_;
};

}  // namespace engine
