#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UIRect.h"
#include "engine/render/gl/GlShader.h"
#include "engine/render/gl/GlyphAtlas.h"

namespace engine {

/// Batches flat interface shapes into as few draws as it can: rounded rectangles drawn from
/// their distance field (crisp at any scale), sprites from one RGBA atlas, and glyphs from
/// the glyph atlas pages. Each shape is a rectangle in its element's own space (y up) with the
/// matrix from there to the canvas's world (screen pixels, or metres for a world canvas);
/// `Begin` takes the matrix from that world to clip space.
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
    void Rect(const Matrix4& m, Vector2 min, Vector2 max, const Color& color, float radius = 0.0f, float softness = 0.0f);
    /// Only the ring `thickness` units wide inside the rounded rectangle's edge.
    void Frame(const Matrix4& m, Vector2 min, Vector2 max, const Color& color, float radius, float thickness);
    /// Part of the sprite atlas; `radius` rounds its corners.
    void Sprite(const Matrix4& m, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, const Color& color, float radius = 0.0f);
    /// A sprite shown only over `amount` (0..1) of a turn clockwise from the top.
    void RadialSprite(const Matrix4& m, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, const Color& color, float amount);
    /// Glyphs laid out by the atlas, placed with their box's top-left at `origin`.
    /// Glyph boxes are y-down from `origin`, the top-left of the text in element space.
    void Glyphs(const Matrix4& m, const std::vector<GlyphQuad>& glyphs, Vector2 origin, float scale = 1.0f, float alpha = 1.0f);
    /// Draws what follows only inside `pixels` (target pixels, origin lower-left), or
    /// everywhere when null: the view of a scroll list.
    void SetClip(const UIRect* pixels);
    /// Draws what was queued.
    void End();

    /// Draw calls issued since the last call (for the frame statistics).
    int TakeDrawCalls();

    /// Kinds of shape, each drawn by a program of its own.
    static constexpr int kModes = 5;

private:
    void Quad(const Matrix4& m, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, const Color& color, float mode,
              float radius, float p0, float p1, int page);
    void Flush();

    /// Quads from `firstQuad` on, up to the next run, are of one kind.
    struct Run {
        int firstQuad;
        int mode;
    };
    GlShader shaders_[kModes];
    std::vector<Run> runs_;
    unsigned vao_ = 0, buffer_ = 0, indexBuffer_ = 0;
    unsigned spriteTexture_ = 0;
    std::vector<unsigned> glyphTextures_;
    std::vector<unsigned> glyphVersions_;
    std::vector<float> vertices_;
    int batchPage_ = -1;
    bool clipping_ = false;
    UIRect clip_;
    int drawCalls_ = 0;
    Matrix4 matrix_{1.0f};
};

}  // namespace engine
