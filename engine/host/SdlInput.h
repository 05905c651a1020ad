#pragma once

#include <cstdint>
#include <map>

union SDL_Event;
struct SDL_Window;
struct _SDL_GameController;

namespace engine {

/// SDL's input into the engine: the mouse as pointer 0 (its wheel as scroll events) and each
/// finger as a further pointer of the interface's routing, keys and the gamepad into the desktop extras, right click to
/// capture the mouse for looking. F12 asks for a screenshot.
class SdlInput {
public:
    SdlInput();
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    /// Handles one event; returns false when it asks to quit.
    bool Handle(const SDL_Event& event, SDL_Window* window);
    /// Once a frame before it runs: sticks, and the keys' push on the joystick.
    void BeginFrame(float seconds);
    /// F12 was pressed since the last call.
    bool TakeScreenshotRequest();

private:
    int PointerFor(std::int64_t finger);
    void ReleaseCapture(SDL_Window* window);

    std::map<std::int64_t, int> fingers_;
    int nextFinger_ = 1;
    bool mouseDown_ = false;
    bool captured_ = false;
    bool screenshot_ = false;
    _SDL_GameController* pad_ = nullptr;
};

}  // namespace engine
