#pragma once

#include <string>
#include <vector>

namespace engine {

/// Pixels of a drawn frame, rows from the top, 4 bytes (RGBA) a pixel.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
    /// The pixel at (x, y) from the top-left; {0,0,0,0} outside.
    const unsigned char* At(int x, int y) const;
};

/// Reads back the frame and writes it as PNG.
class GlScreenshot {
public:
    /// The bound framebuffer's pixels over (0, 0, width, height).
    static Picture Capture(int width, int height);
    /// Writes `picture` to `path` as PNG (alpha forced opaque); false with `error` set when the
    /// file cannot be written.
    static bool WritePng(const Picture& picture, const std::string& path, std::string& error);
};

}  // namespace engine
