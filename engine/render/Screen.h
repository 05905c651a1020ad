#pragma once

namespace engine {

/// The pixel size of the screen that cameras and canvases draw into. Headless runs keep the
/// 1920x1080 reference; the window sets its drawable size every frame.
class Screen {
public:
    /// Pixels, 1920 unless set.
    static int width();
    /// Pixels, 1080 unless set.
    static int height();
    /// Sizes below 1 are taken as 1.
    static void SetSize(int width, int height);
    /// Back to 1920x1080.
    static void Reset();
};

}  // namespace engine
