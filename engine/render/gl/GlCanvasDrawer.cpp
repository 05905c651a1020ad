#include "engine/render/gl/GlCanvasDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/gl/GlUiRenderer.h"
#include "engine/render/gl/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIElement.h"

namespace engine {
namespace {

bool IsAxisAligned(const Matrix4& m) { return std::abs(m[0][1]) < 1e-5f && std::abs(m[1][0]) < 1e-5f; }

}  // namespace

GlCanvasDrawer::GlCanvasDrawer(GlUiRenderer& ui, GlyphAtlas& glyphs, const SpriteAtlas& sprites)
    : ui_(ui), glyphs_(glyphs), sprites_(sprites), navigation_(ui, glyphs, sprites) {}

int GlCanvasDrawer::Draw(Canvas& canvas, const Matrix4& worldToClip, bool depthTest, float pixelsPerUnit) {
    const auto& elements = canvas.Rebuild();
    ui_.SyncGlyphs(glyphs_);
    ui_.Begin(worldToClip, depthTest);
    for (const UIElement& e : elements) {
        // Scroll views cut their rows at the view's edges; their clip is in screen pixels.
        ui_.SetClip(e.clipped && !depthTest ? &e.clip : nullptr);
        DrawElement(e, pixelsPerUnit, !depthTest);
    }
    ui_.SetClip(nullptr);
    if (!depthTest) navigation_.Draw(canvas, pixelsPerUnit);
    // Text may have baked new glyphs this canvas: upload before the batch draws.
    ui_.SyncGlyphs(glyphs_);
    ui_.End();
    return static_cast<int>(elements.size());
}

void GlCanvasDrawer::DrawElement(const UIElement& e, float ppu, bool snap) {
    const UIRect& r = e.localRect;
    if (e.color.w <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return;
    if (auto* image = dynamic_cast<const Image*>(e.graphic)) {
        DrawImage(e, *image);
    } else if (auto* label = dynamic_cast<const TextLabel*>(e.graphic)) {
        DrawLabel(e, *label, ppu, snap);
    } else {
        // Any other graphic draws as its rectangle.
        ui_.Rect(e.localToWorld, r.min(), r.max(), e.color);
    }
}

void GlCanvasDrawer::DrawImage(const UIElement& e, const Image& image) {
    const Matrix4& m = e.localToWorld;
    Vector2 mn = e.localRect.min(), mx = e.localRect.max();
    const SpriteEntry* sprite = image.sprite().empty() ? nullptr : sprites_.Find(image.sprite());
    const SpriteEntry* white = sprites_.Find("White");
    Vector2 uv0{0.0f}, uv1{0.0f};
    if (sprite && sprite->kind == SpriteEntry::Kind::Picture) {
        // Element space runs up and the atlas down: the bottom edge samples the larger v.
        uv0 = {sprite->uvMin.x, sprite->uvMax.y};
        uv1 = {sprite->uvMax.x, sprite->uvMin.y};
        if (image.preserveAspect() && sprite->size.x > 0.0f && sprite->size.y > 0.0f) {
            const float aspect = sprite->size.x / sprite->size.y;
            Vector2 size = mx - mn;
            Vector2 fit = size.x / size.y > aspect ? Vector2(size.y * aspect, size.y) : Vector2(size.x, size.x / aspect);
            const Vector2 c = (mn + mx) * 0.5f;
            mn = c - fit * 0.5f;
            mx = c + fit * 0.5f;
        }
    } else if (white) {
        uv0 = {white->uvMin.x, white->uvMax.y};
        uv1 = {white->uvMax.x, white->uvMin.y};
    }
    float radius = 0.0f;
    if (sprite && sprite->kind == SpriteEntry::Kind::RoundedRect) radius = sprite->radius;
    if (sprite && sprite->kind == SpriteEntry::Kind::Circle) radius = std::min(mx.x - mn.x, mx.y - mn.y) * 0.5f;

    if (image.type() == Image::Type::Filled) {
        const float amount = image.fillAmount();
        if (amount <= 0.0f) return;
        if (image.fillMethod() == Image::FillMethod::Radial360) {
            ui_.RadialSprite(m, mn, mx, uv0, uv1, e.color, amount);
            return;
        }
        // The image is cut, not squeezed: its picture stays put while the edge moves.
        const bool horizontal = image.fillMethod() == Image::FillMethod::Horizontal;
        const int axis = horizontal ? 0 : 1;
        const bool fromEnd = image.fillOrigin() == 1;
        const float length = mx[axis] - mn[axis];
        const float uvLength = uv1[axis] - uv0[axis];
        if (!fromEnd) {
            mx[axis] = mn[axis] + length * amount;
            uv1[axis] = uv0[axis] + uvLength * amount;
        } else {
            mn[axis] = mx[axis] - length * amount;
            uv0[axis] = uv1[axis] - uvLength * amount;
        }
        // A bar keeps its round ends inside what is shown.
        radius = std::min(radius, std::min(mx.x - mn.x, mx.y - mn.y) * 0.5f);
    }
    if (sprite && sprite->kind == SpriteEntry::Kind::RoundedRect && sprite->radius >= 20.0f && image.type() == Image::Type::Simple) {
        // Big panels and buttons float a little over what is behind them.
        const Color shadow{0.0f, 0.0f, 0.0f, 0.22f * e.color.w};
        ui_.Rect(m, mn + Vector2(0.0f, -6.0f), mx + Vector2(0.0f, -6.0f), shadow, radius, 8.0f);
    }
    // Shapes and plain images are white in the atlas: drawn as solid colour they skip the
    // texture lookup, which the software renderer pays for on every pixel.
    if (sprite && sprite->kind == SpriteEntry::Kind::Picture)
        ui_.Sprite(m, mn, mx, uv0, uv1, e.color, radius);
    else
        ui_.Rect(m, mn, mx, e.color, radius);
}

void GlCanvasDrawer::DrawLabel(const UIElement& e, const TextLabel& label, float ppu, bool snap) {
    const Matrix4& m = e.localToWorld;
    const auto& runs = label.Runs();
    TextLayoutOptions o;
    o.fontSize = label.fontSize();
    o.wrap = false;
    o.pixelScale = ppu;
    o.snapToPixels = snap;
    const bool pixelAligned = snap && IsAxisAligned(m);
    for (const TextLine& line : label.Layout()) {
        for (const TextLine::Piece& piece : line.pieces) {
            if (piece.run < 0 || piece.run >= static_cast<int>(runs.size())) continue;
            const TextRun& run = runs[piece.run];
            StyledRun styled;
            styled.text = piece.text;
            styled.bold = label.bold() || run.bold;
            styled.color = run.hasColor ? Color(Vector3(run.color), run.color.w * e.color.w) : e.color;
            glyphScratch_.clear();
            glyphs_.Layout({styled}, o, glyphScratch_);
            ui_.SyncGlyphs(glyphs_);
            if (pixelAligned) {
                // Glyph offsets are whole pixels; a whole-pixel origin keeps them crisp.
                Vector4 origin = m * Vector4(piece.x, line.top, 0.0f, 1.0f);
                ui_.Glyphs(Matrix4(1.0f), glyphScratch_, {std::round(origin.x), std::round(origin.y)}, ppu);
            } else {
                ui_.Glyphs(m, glyphScratch_, {piece.x, line.top});
            }
        }
    }
}

}  // namespace engine
