/*
 * Opens a desktop window with an OpenGL context and takes both down again. Open checks for a
 * display, initialises SDL's video, sets the context attributes, then creates window and context
 * together, falling back to no multisampling. Each failure fills the error text and leaves nothing
 * open, with Close doing the cleanup for every stage past SDL's initialisation. The size, swap and
 * renderer queries tolerate a closed window.
 */
#include "engine/host/SdlWindow.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>

namespace engine {
namespace {
const char* kHeadlessHint = "; run `bidtown --headless --seconds S` to play without a window";
}

SdlWindow::~SdlWindow() { Close(); }

bool SdlWindow::Open(const WindowOptions& options, std::string& error) {
    // Opening again replaces the earlier window instead of leaking it.
    Close();
    // Without a display server SDL may still find a console or offscreen driver; the game
    // wants a desktop window, so say plainly what is missing.
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // A variable that is set but empty counts as missing. Naming a driver in SDL_VIDEODRIVER is
    // enough to get past this check without a display server.
    if ((!display || !*display) && (!wayland || !*wayland) && (!driver || !*driver)) {
        error = std::string("no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)") + kHeadlessHint;
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display to open a window on (") +
                (display && *display ? std::string("DISPLAY=") + display + ": " : "DISPLAY is unset: ") +
                SDL_GetError() + ")" + kHeadlessHint;
        return false;
    }
    videoInitialised_ = true;
    // These attributes have to be set before the window is created, because SDL uses them to
    // choose its pixel format and context.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_FRAMEBUFFER_SRGB_CAPABLE, 0);
    // Keep the desktop compositor running while the game is open.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    // Multisampling smooths the edges of the primitives; a driver without it still runs.
    bool contextFailed = false;
    // With samples at 4 this tries 4, then 0; with 1 the first pass is skipped and only 0 is
    // tried.
    for (int samples : {options.samples, 0}) {
        if (samples <= 1 && samples != 0) continue;
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 1 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 1 ? samples : 0);
        window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options.width, options.height, flags);
        if (!window_) continue;
        context_ = SDL_GL_CreateContext(window_);
        if (context_) break;
        contextFailed = true;
        // The sample count belongs to the window's pixel format, so the next attempt needs a new
        // window, not just another context.
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (!window_ || !context_) {
        error = std::string(contextFailed ? "no OpenGL 3.3 core context: " : "could not open a window: ") +
                SDL_GetError() + kHeadlessHint;
        // Comes after SDL_GetError has been read, as the teardown calls could change SDL's error
        // text.
        Close();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 1, 1);
    // The version is ten times the major number plus the minor, so 33 means 3.3 and 46 would print
    // as 4.6. The query needs a current context, which SDL_GL_CreateContext has provided.
    if (epoxy_gl_version() < 33) {
        error = "the OpenGL driver offers version " + std::to_string(epoxy_gl_version() / 10) + "." +
                std::to_string(epoxy_gl_version() % 10) + ", the game needs 3.3" + kHeadlessHint;
        Close();
        return false;
    }
    // Stays false when the driver refuses the interval, even though vsync was asked for.
    vsync_ = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!options.vsync) SDL_GL_SetSwapInterval(0);
    return true;
}

// Goes in reverse order of creation: context, window, subsystem. Clearing each member makes a
// second call harmless, which Open and the destructor rely on.
void SdlWindow::Close() {
    if (context_) SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    videoInitialised_ = false;
}

void SdlWindow::DrawableSize(int& width, int& height) const {
    width = height = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &width, &height);
}

void SdlWindow::Swap() {
    if (window_) SDL_GL_SwapWindow(window_);
}

std::string SdlWindow::rendererName() const {
    if (!context_) return {};
    // glGetString can return null, which must not reach the std::string constructor.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
}

}  // namespace engine
