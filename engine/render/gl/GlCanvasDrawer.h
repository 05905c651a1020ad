#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/gl/GlNavigationHudDrawer.h"
#include "engine/render/gl/GlyphAtlas.h"

namespace engine {

class Canvas;
class GlUiRenderer;
class Image;
class SpriteAtlas;
class TextLabel;
struct UIElement;

/// Draws a canvas's interface through the interface renderer: images as atlas sprites
/// (rounded panels and circles from their distance fields, cut fills, radial fills, a drop
/// shadow under big panels), text labels run by run, any other graphic as its rectangle; on a
/// screen canvas its navigation HUD on top.
class GlCanvasDrawer {
public:
    GlCanvasDrawer(GlUiRenderer& ui, GlyphAtlas& glyphs, const SpriteAtlas& sprites);

    /// Lays out and draws `canvas` under `worldToClip` (canvas world to clip space). A world
    /// canvas has `depthTest`, so the scene hides it; a screen canvas has its text on whole
    /// pixels and its HUD. `pixelsPerUnit`: screen pixels per canvas unit, the size text is
    /// baked at. Returns the number of elements drawn.
    int Draw(Canvas& canvas, const Matrix4& worldToClip, bool depthTest, float pixelsPerUnit);

private:
    void DrawElement(const UIElement& e, float pixelsPerUnit, bool snap);
    void DrawImage(const UIElement& e, const Image& image);
    void DrawLabel(const UIElement& e, const TextLabel& label, float pixelsPerUnit, bool snap);

    GlUiRenderer& ui_;
    GlyphAtlas& glyphs_;
    const SpriteAtlas& sprites_;
    GlNavigationHudDrawer navigation_;
    std::vector<GlyphQuad> glyphScratch_;
};

}  // namespace engine
