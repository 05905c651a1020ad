#pragma once

#include <string>

struct SDL_Window;

namespace engine {

/// How the window opens.
struct WindowOptions {
    /// Drawable size in pixels when not fullscreen.
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    /// Wait for the display's refresh on each swap.
    bool vsync = true;
    /// Hidden windows still draw (tests, screenshots of a run nobody watches).
    bool hidden = false;
    /// Multisampling per pixel (edge smoothing); 1 for none.
    int samples = 1;
    std::string title = "Bid Town";
};

/// The SDL window with its OpenGL 3.3 core context. Only the windowed build makes one.
class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// Opens the window and its context. On failure returns false and `error` holds one line
    /// saying what is missing and how to run without a window.
    bool Open(const WindowOptions& options, std::string& error);
    void Close();
    bool isOpen() const { return window_ != nullptr; }

    /// Size of the drawable in pixels (0 while minimised on some systems).
    void DrawableSize(int& width, int& height) const;
    void Swap();
    /// True when the driver took the swap interval (else the runner paces frames itself).
    bool hasVsync() const { return vsync_; }
    /// "llvmpipe (LLVM ...)" and the like.
    std::string rendererName() const;
    SDL_Window* handle() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool vsync_ = false;
    bool videoInitialised_ = false;
};

}  // namespace engine
