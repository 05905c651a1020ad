/*
 * Collects interface shapes as quads in one CPU vertex array and draws them in batches, in the
 * order they were added. Each shape method ends in Quad, which appends vertices and notes where
 * the kind of shape changes; Flush uploads the batch and makes one draw call for each such run. A
 * batch ends when it is full, when the glyph page or clip changes, or at End. Init comes first,
 * and shapes go between Begin and End, since Begin drops whatever is still queued.
 */
#include "engine/render/gl/GlUiRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {
namespace {

// The sum of the attribute sizes in Init (3 + 2 + 4 + 2 + 2 + 4), in the order Quad writes them;
// all three places must change together.
constexpr int kFloatsPerVertex = 17;
// The index buffer covers this many quads, so a batch must never grow past it.
constexpr int kMaxQuads = 8192;

// The values are both the MODE numbers tested in the fragment source and the indices into
// `shaders_`.
enum Mode { kSolid = 0, kSprite = 1, kGlyph = 2, kRadial = 3, kFrame = 4 };
static_assert(kFrame + 1 == GlUiRenderer::kModes);

// aLocal is the corner's offset from the quad's centre and aHalf the half size, both in element
// units before any matrix, so the rounded box is measured correctly on turned or scaled elements.
// aParams holds radius, mode and two values whose meaning depends on the mode.
const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec2 aHalf;
layout(location = 5) in vec4 aParams;
uniform mat4 uMatrix;
out vec2 vUv;
// A quad has one colour at all four corners: flat costs no interpolation.
flat out vec4 vColor;
out vec2 vLocal;
flat out vec2 vHalf;
flat out vec4 vParams;
void main() {
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vHalf = aHalf;
    vParams = aParams;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

// One program per kind of shape, picked by MODE: the software renderer runs every branch of a
// shader on every pixel, so a shader that served all kinds paid for the glyph and sprite
// lookups, the distance field and the radial cut on each pixel of a plain panel.
const char* kFragment = R"(
in vec2 vUv;
flat in vec4 vColor;
in vec2 vLocal;
flat in vec2 vHalf;
flat in vec4 vParams;
uniform sampler2D uSprites;
uniform sampler2D uGlyphs;
out vec4 fragColor;

float RoundedBox(vec2 p, vec2 half_, float r) {
    vec2 q = abs(p) - half_ + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

// Coverage of the shape's edge over about one pixel, whatever the canvas scale.
float Coverage(float d) {
    float aa = max(fwidth(d), 1e-4);
    return clamp(0.5 - d / aa, 0.0, 1.0);
}

void main() {
    vec4 color = vColor;
#if MODE == 2
    color.w *= texture(uGlyphs, vUv).x;
#else
    float radius = min(vParams.x, min(vHalf.x, vHalf.y));
    float d = RoundedBox(vLocal, vHalf, radius);
#if MODE == 0
    // A soft edge (a drop shadow) fades over its softness; a hard one over a pixel.
    float cover = vParams.z > 0.0 ? 1.0 - smoothstep(-vParams.z, vParams.z, d) : Coverage(d);
#elif MODE == 4
    float cover = Coverage(d) * (1.0 - Coverage(d + vParams.z));
#else
    float cover = Coverage(d);
    color *= texture(uSprites, vUv);
#endif
#if MODE == 3
    // Clockwise from twelve o'clock (y up).
    float turn = atan(vLocal.x, vLocal.y) / 6.2831853;
    if (turn < 0.0) turn += 1.0;
    float aa = fwidth(turn) + 1e-4;
    cover *= clamp((vParams.z - turn) / aa + 0.5, 0.0, 1.0);
#endif
    color.w *= cover;
#endif
    if (color.w <= 0.002) discard;
    fragColor = color;
}
)";

}  // namespace

GlUiRenderer::~GlUiRenderer() {
    glDeleteBuffers(1, &buffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteTextures(1, &spriteTexture_);
    if (!glyphTextures_.empty()) glDeleteTextures(static_cast<GLsizei>(glyphTextures_.size()), glyphTextures_.data());
}

// Builds one program per mode from the same sources, then the shared vertex layout. A shader
// failure returns before any buffer is made.
bool GlUiRenderer::Init(std::string& error) {
    for (int mode = 0; mode < kModes; ++mode) {
        const std::string define = "#define MODE " + std::to_string(mode) + "\n";
        if (!shaders_[mode].Build("interface", kVertex, define + kFragment, error)) return false;
    }
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, kMaxQuads * 4 * kFloatsPerVertex * sizeof(float), nullptr, GL_STREAM_DRAW);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    const int sizes[] = {3, 2, 4, 2, 2, 4};
    int offset = 0;
    for (int a = 0; a < 6; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset * sizeof(float)));
        offset += sizes[a];
    }
    std::vector<unsigned> indices;
    indices.reserve(kMaxQuads * 6);
    // Two triangles per quad, sharing the diagonal: quad 5 gets 20, 21, 22 and 20, 22, 23. The
    // pattern never changes, so it is uploaded once.
    for (unsigned q = 0; q < kMaxQuads; ++q)
        for (unsigned k : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + k);
    glGenBuffers(1, &indexBuffer_);
    // The vertex array object records this binding, so it must happen while `vao_` is bound; Flush
    // then needs to bind only the vertex array to get its indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(unsigned), indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);

    // A white texel until sprites arrive, so sprite quads draw as their colour.
    const unsigned char white[4] = {255, 255, 255, 255};
    SetSpriteAtlas(white, 1, 1);
    return true;
}

// Uploads a page again, whole, only when its version differs from the one last sent. Call it
// before the batch that uses new glyphs is flushed: Flush looks up the page's texture at that
// time, not when the quad is queued.
void GlUiRenderer::SyncGlyphs(const GlyphAtlas& atlas) {
    for (int p = 0; p < atlas.pageCount(); ++p) {
        if (p >= static_cast<int>(glyphTextures_.size())) {
            unsigned tex = 0;
            glGenTextures(1, &tex);
            glBindTexture(GL_TEXTURE_2D, tex);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glyphTextures_.push_back(tex);
            glyphVersions_.push_back(0);
        }
        if (glyphVersions_[p] == atlas.pageVersion(p)) continue;
        glyphVersions_[p] = atlas.pageVersion(p);
        glBindTexture(GL_TEXTURE_2D, glyphTextures_[p]);
        // Pages have one byte per pixel, and the default alignment of 4 would misread rows whose
        // length is not a multiple of 4.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::kPageSize, GlyphAtlas::kPageSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                     atlas.pagePixels(p));
    }
}

// Later calls replace the image but keep the texture name and its filters. Quads already queued
// draw with the new atlas, since the texture is read at Flush.
void GlUiRenderer::SetSpriteAtlas(const unsigned char* rgba, int width, int height) {
    if (!spriteTexture_) {
        glGenTextures(1, &spriteTexture_);
        glBindTexture(GL_TEXTURE_2D, spriteTexture_);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glBindTexture(GL_TEXTURE_2D, spriteTexture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // The minifying filter reads mipmaps, so they must be rebuilt with each new image or shrunken
    // sprites would show old content.
    glGenerateMipmap(GL_TEXTURE_2D);
}

// One matrix serves the whole pass. With `depthTest`, the scene can hide the interface, but depth
// writes stay off so that overlapping quads in one plane do not hide each other and simply blend
// in order.
void GlUiRenderer::Begin(const Matrix4& canvasToClip, bool depthTest) {
    matrix_ = canvasToClip;
    vertices_.clear();
    runs_.clear();
    batchPage_ = -1;
    glDisable(GL_CULL_FACE);
    if (depthTest) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor of 1 so that the target collects true coverage: a half-clear
    // quad on an empty target leaves alpha 0.5, where GL_SRC_ALPHA would leave 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Positions are transformed by `m` here on the CPU, so elements with different matrices can share
// a draw call.
void GlUiRenderer::Quad(const Matrix4& m, Vector2 mn, Vector2 mx, Vector2 uv0, Vector2 uv1, const Color& c, float mode, float radius,
                        float p0, float p1, int page) {
    // A batch can bind only one glyph page, so a glyph from another page first draws what is
    // queued. Other shapes pass -1 and leave the page alone; the first glyph after Begin only sets
    // it.
    if (mode == static_cast<float>(kGlyph) && page != batchPage_) {
        if (batchPage_ >= 0) Flush();
        batchPage_ = page;
    }
    // Must come before the quad index is worked out, since a flush empties both the vertices and
    // the runs.
    if (vertices_.size() >= static_cast<std::size_t>(kMaxQuads) * 4 * kFloatsPerVertex) Flush();
    const int kind = static_cast<int>(mode);
    const int quad = static_cast<int>(vertices_.size() / (4 * kFloatsPerVertex));
    // Solid, solid, glyph, solid gives runs starting at quads 0, 2 and 3. Merging the two solid
    // runs would save a call but break the blending order.
    if (runs_.empty() || runs_.back().mode != kind) runs_.push_back({quad, kind});
    const Vector2 half = (mx - mn) * 0.5f;
    const Vector2 corners[4] = {{mn.x, mn.y}, {mx.x, mn.y}, {mx.x, mx.y}, {mn.x, mx.y}};
    const Vector2 uvs[4] = {{uv0.x, uv0.y}, {uv1.x, uv0.y}, {uv1.x, uv1.y}, {uv0.x, uv1.y}};
    for (int k = 0; k < 4; ++k) {
        const Vector2 local = corners[k] - (mn + half);
        const Vector4 p = m * Vector4(corners[k], 0.0f, 1.0f);
        // The half size is made positive because the corners may be given in reverse order, and
        // the distance field needs positive extents.
        vertices_.insert(vertices_.end(), {p.x, p.y, p.z, uvs[k].x, uvs[k].y, c.x, c.y, c.z, c.w, local.x,
                                           local.y, std::abs(half.x), std::abs(half.y), radius, mode, p0, p1});
    }
}

void GlUiRenderer::Rect(const Matrix4& m, Vector2 mn, Vector2 mx, const Color& color, float radius, float softness) {
    if (color.w <= 0.0f) return;
    // A soft edge needs room outside the shape to fade into.
    const Vector2 grow{softness, softness};
    // The radius grows with the box so the corner arcs keep their centres: 100 by 40 with radius 8
    // and softness 6 becomes 112 by 52 with radius 14.
    Quad(m, mn - grow, mx + grow, {0, 0}, {0, 0}, color, kSolid, radius + softness, softness, 0, -1);
}

// The border lies wholly inside the rectangle. With thickness 2, a point 1 unit in from the edge
// is kept and one 5 units in is cut out.
void GlUiRenderer::Frame(const Matrix4& m, Vector2 mn, Vector2 mx, const Color& color, float radius, float thickness) {
    if (color.w <= 0.0f || thickness <= 0.0f) return;
    Quad(m, mn, mx, {0, 0}, {0, 0}, color, kFrame, radius, thickness, 0, -1);
}

void GlUiRenderer::Sprite(const Matrix4& m, Vector2 mn, Vector2 mx, Vector2 uv0, Vector2 uv1, const Color& color, float radius) {
    if (color.w <= 0.0f) return;
    Quad(m, mn, mx, uv0, uv1, color, kSprite, radius, 0, 0, -1);
}

// `amount` is the part of a full turn that shows: 0.25 keeps the quarter from twelve to three
// o'clock.
void GlUiRenderer::RadialSprite(const Matrix4& m, Vector2 mn, Vector2 mx, Vector2 uv0, Vector2 uv1, const Color& color, float amount) {
    if (color.w <= 0.0f || amount <= 0.0f) return;
    Quad(m, mn, mx, uv0, uv1, color, kRadial, 0.0f, std::min(amount, 1.0f), 0, -1);
}

// With origin y 100 and scale 2, a glyph box from y 3 to 13 lands between 74 and 94. Fully clear
// glyphs are skipped before Quad, so they cannot force a page change.
void GlUiRenderer::Glyphs(const Matrix4& m, const std::vector<GlyphQuad>& glyphs, Vector2 origin, float scale, float alpha) {
    for (const GlyphQuad& g : glyphs) {
        Color c = g.color;
        c.w *= alpha;
        if (c.w <= 0.0f) continue;
        // Layout boxes run down from the origin; element space runs up. The v range flips with it.
        Quad(m, {origin.x + g.x0 * scale, origin.y - g.y1 * scale}, {origin.x + g.x1 * scale, origin.y - g.y0 * scale},
             {g.u0, g.v1}, {g.u1, g.v0}, c, kGlyph, 0, 0, 0, g.page);
    }
}

// Leaves `batchPage_` as it is, so glyphs that follow on the same page need no further flush.
void GlUiRenderer::Flush() {
    if (vertices_.empty()) return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, spriteTexture_);
    glActiveTexture(GL_TEXTURE1);
    // A batch without glyphs may still have page -1; it takes page 0, or the sprite texture if
    // that page does not exist yet, so unit 1 has a texture bound either way.
    const int page = std::max(batchPage_, 0);
    glBindTexture(GL_TEXTURE_2D, page < static_cast<int>(glyphTextures_.size()) ? glyphTextures_[page] : spriteTexture_);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // A fresh buffer of just this batch: the software renderer clears every buffer it makes,
    // so orphaning the whole batch's room would clear megabytes each flush.
    const auto bytes = static_cast<GLsizeiptr>(vertices_.size() * sizeof(float));
    glBufferData(GL_ARRAY_BUFFER, bytes, vertices_.data(), GL_STREAM_DRAW);
    const int quads = static_cast<int>(vertices_.size() / (4 * kFloatsPerVertex));
    // Each run of one kind of shape goes with its own program, in the order they came.
    for (std::size_t r = 0; r < runs_.size(); ++r) {
        const int end = r + 1 < runs_.size() ? runs_[r + 1].firstQuad : quads;
        const GlShader& shader = shaders_[runs_[r].mode];
        shader.Use();
        // Uniforms belong to a program, so each run sets them again after switching.
        shader.Set("uMatrix", matrix_);
        shader.Set("uSprites", 0);
        shader.Set("uGlyphs", 1);
        // The offset is in bytes into the index buffer: quad 3 starts at 3 * 6 * 4 = 72.
        const auto offset = static_cast<std::size_t>(runs_[r].firstQuad) * 6 * sizeof(unsigned);
        glDrawElements(GL_TRIANGLES, (end - runs_[r].firstQuad) * 6, GL_UNSIGNED_INT, reinterpret_cast<void*>(offset));
        ++drawCalls_;
    }
    glBindVertexArray(0);
    vertices_.clear();
    runs_.clear();
}

// Null turns clipping off. An unchanged clip returns early and so does not split the batch.
void GlUiRenderer::SetClip(const UIRect* pixels) {
    if (!pixels ? !clipping_ : clipping_ && *pixels == clip_) return;
    // Queued quads belong to the old clip, so they must be drawn before the scissor changes.
    Flush();
    clipping_ = pixels != nullptr;
    if (!clipping_) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    clip_ = *pixels;
    // Rounded outwards so that partly covered pixels stay visible: x 10.4 with width 20.2 spans 10
    // to 31. Negative sizes become 0, because glScissor rejects them.
    const int x0 = static_cast<int>(std::floor(clip_.x)), y0 = static_cast<int>(std::floor(clip_.y));
    const int x1 = static_cast<int>(std::ceil(clip_.x + clip_.width)), y1 = static_cast<int>(std::ceil(clip_.y + clip_.height));
    glEnable(GL_SCISSOR_TEST);
    glScissor(x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
}

// SetClip flushes only if a clip was active, hence the Flush after it. Depth writes are turned
// back on because a later depth clear would otherwise do nothing; depth testing and face culling
// stay off, so later 3D drawing must enable them itself.
void GlUiRenderer::End() {
    SetClip(nullptr);
    Flush();
    batchPage_ = -1;
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
}

// Reading resets the count, so each call reports the draws since the one before.
int GlUiRenderer::TakeDrawCalls() {
    const int n = drawCalls_;
    drawCalls_ = 0;
    return n;
}

}  // namespace engine
