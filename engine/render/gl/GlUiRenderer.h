#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/gl/GlShader.h"
#include "engine/render/gl/GlyphAtlas.h"

namespace engine {

/// Batches flat interface shapes into as few draws as it can: rounded rectangles drawn from
/// their distance field (crisp at any scale), sprites from one RGBA atlas, and glyphs from
/// the glyph atlas pages. Coordinates are canvas units with the y axis down; `Begin` takes the
/// matrix from those units to clip space, so screen and world canvases share it.
class GlUiRenderer {
public:
    GlUiRenderer() = default;
    ~GlUiRenderer();
    GlUiRenderer(const GlUiRenderer&) = delete;
    GlUiRenderer& operator=(const GlUiRenderer&) = delete;

    bool Init(std::string& error);
    /// Uploads the glyph pages that changed since the last call.
    void SyncGlyphs(const GlyphAtlas& atlas);
    /// The RGBA atlas sprites sample (width x height, 4 bytes a texel); re-upload on change.
    void SetSpriteAtlas(const unsigned char* rgba, int width, int height);

    /// Starts drawing a canvas; `depthTest` for world canvases that hide behind the scene.
    void Begin(const Matrix4& canvasToClip, bool depthTest = false);
    /// A rectangle with corners rounded by `radius` units; `softness` > 0 blurs its edge by
    /// that many units (drop shadows).
    void Rect(Vector2 min, Vector2 max, const Color& color, float radius = 0.0f, float softness = 0.0f);
    /// Only the ring `thickness` units wide inside the rounded rectangle's edge.
    void Frame(Vector2 min, Vector2 max, const Color& color, float radius, float thickness);
    /// Part of the sprite atlas; `radius` rounds its corners.
    void Sprite(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, const Color& color, float radius = 0.0f);
    /// A sprite shown only over `amount` (0..1) of a turn clockwise from the top.
    void RadialSprite(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, const Color& color, float amount);
    /// Glyphs laid out by the atlas, placed with their box's top-left at `origin`.
    void Glyphs(const std::vector<GlyphQuad>& glyphs, Vector2 origin, float alpha = 1.0f);
    /// Draws what was queued.
    void End();

    /// Draw calls issued since the last call (for the frame statistics).
    int TakeDrawCalls();

private:
    void Quad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, const Color& color, float mode,
              float radius, float p0, float p1, int page);
    void Flush();

    GlShader shader_;
    unsigned vao_ = 0, buffer_ = 0, indexBuffer_ = 0;
    unsigned spriteTexture_ = 0;
    std::vector<unsigned> glyphTextures_;
    std::vector<unsigned> glyphVersions_;
    std::vector<float> vertices_;
    int batchPage_ = -1;
    int drawCalls_ = 0;
    Matrix4 matrix_{1.0f};
};

}  // namespace engine
