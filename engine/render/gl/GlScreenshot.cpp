/*
 * Reads the bound framebuffer into a top-down Picture and encodes that as PNG. A Capture with no
 * area gives an empty Picture, which WritePng turns into an error.
 */
#include "engine/render/gl/GlScreenshot.h"

#include <epoxy/gl.h>

#include <cerrno>
#include <cstring>

// stb is third-party C; its warnings are not ours.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

// The fallback pixel is static, so the returned pointer stays valid; a pointer into the picture
// lasts only until `rgba` changes.
const unsigned char* Picture::At(int x, int y) const {
    static const unsigned char none[4] = {0, 0, 0, 0};
    if (x < 0 || y < 0 || x >= width || y >= height) return none;
    return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
}

// GL returns the bottom row first, so rows are copied in reverse: with height 3, row 0 comes from
// row 2.
Picture GlScreenshot::Capture(int width, int height) {
    Picture p;
    if (width <= 0 || height <= 0) return p;
    p.width = width;
    p.height = height;
    std::vector<unsigned char> bottomUp(static_cast<std::size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    p.rgba.resize(bottomUp.size());
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::memcpy(&p.rgba[y * row], &bottomUp[(height - 1 - y) * row], row);
    // Blending can leave any alpha in the framebuffer; without this the saved image could look
    // see-through.
    for (std::size_t i = 3; i < p.rgba.size(); i += 4) p.rgba[i] = 255;
    return p;
}

bool GlScreenshot::WritePng(const Picture& picture, const std::string& path, std::string& error) {
    if (picture.width <= 0 || picture.height <= 0) {
        error = "no frame to save";
        return false;
    }
    // Cleared so that an older, unrelated errno is not reported as the cause.
    errno = 0;
    if (!stbi_write_png(path.c_str(), picture.width, picture.height, 4, picture.rgba.data(), picture.width * 4)) {
        error = "cannot write " + path + (errno ? std::string(": ") + std::strerror(errno) : std::string());
        return false;
    }
    return true;
}

}  // namespace engine
