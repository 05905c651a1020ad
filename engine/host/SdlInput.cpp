/*
 * Translates SDL events and gamepad readings into pointer events on UISystem and calls on
 * DesktopControls. Handle takes one event at a time: the left mouse button and touches go to the
 * interface as pointers, while keys, pad buttons and captured mouse movement go to
 * DesktopControls. BeginFrame polls the pad's sticks and triggers, then runs
 * DesktopControls::Update, so events should be handled before it for their keys to count in that
 * frame. The capture flag decides whether mouse movement looks around or drags.
 */
#include "engine/host/SdlInput.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/host/DesktopControls.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

// Matches key codes, which follow the keyboard layout, not physical positions. `out` is left unset
// when the result is false, so callers must test that first.
bool KeyOf(SDL_Keycode key, DesktopKey& out) {
    switch (key) {
        case SDLK_w: out = DesktopKey::W; return true;
        case SDLK_a: out = DesktopKey::A; return true;
        case SDLK_s: out = DesktopKey::S; return true;
        case SDLK_d: out = DesktopKey::D; return true;
        case SDLK_UP: out = DesktopKey::Up; return true;
        case SDLK_DOWN: out = DesktopKey::Down; return true;
        case SDLK_LEFT: out = DesktopKey::Left; return true;
        case SDLK_RIGHT: out = DesktopKey::Right; return true;
        case SDLK_e: out = DesktopKey::Interact; return true;
        case SDLK_ESCAPE: out = DesktopKey::Pause; return true;
        default: return false;
    }
}

bool ButtonOf(Uint8 button, DesktopKey& out) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: out = DesktopKey::Interact; return true;
        case SDL_CONTROLLER_BUTTON_START: out = DesktopKey::Pause; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: out = DesktopKey::Up; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: out = DesktopKey::Down; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: out = DesktopKey::Left; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: out = DesktopKey::Right; return true;
        default: return false;
    }
}

/// Window coordinates (points, y down) to screen pixels (y up), minding high-DPI scaling.
Vector2 ToScreen(SDL_Window* window, float x, float y) {
    int ww = 1, wh = 1, dw = 1, dh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    // Scales by the drawable-to-window ratio: in an 800-point window with 1600 drawable pixels, x
    // = 100 becomes 200. The lower bound of 1 avoids dividing by a zero window size.
    const Vector2 pixels{x * dw / std::max(ww, 1), y * dh / std::max(wh, 1)};
    return UISystem::Get().FromWindowPoint(pixels);
}

float Axis(SDL_GameController* pad, SDL_GameControllerAxis axis) {
    const float v = SDL_GameControllerGetAxis(pad, axis) / 32767.0f;
    // A dead zone, so a stick at rest does not creep.
    return std::abs(v) < 0.15f ? 0.0f : std::clamp(v, -1.0f, 1.0f);
}

}  // namespace

SdlInput::SdlInput() {
    // Touches are fingers of their own, not a second mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) SDL_ClearError();  // no pad support is fine
}

SdlInput::~SdlInput() {
    // The pad is closed while its subsystem is still running.
    if (pad_) SDL_GameControllerClose(pad_);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Maps SDL's 64-bit finger ids to small pointer ids. A finger keeps its id from touch to lift,
// since Handle erases the entry only on release.
int SdlInput::PointerFor(std::int64_t finger) {
    auto it = fingers_.find(finger);
    if (it != fingers_.end()) return it->second;
    const int id = nextFinger_++;
    // Wraps to 1 because 0 is the mouse and 900 upwards belongs to the virtual fingers.
    if (nextFinger_ >= DesktopControls::kFirstVirtualPointer) nextFinger_ = 1;
    fingers_[finger] = id;
    return id;
}

void SdlInput::ReleaseCapture(SDL_Window*) {
    // Right click, Escape and focus loss all end up here, the last also when nothing is captured.
    if (!captured_) return;
    captured_ = false;
    SDL_SetRelativeMouseMode(SDL_FALSE);
    DesktopControls::EndLook();
}

// Returns false only for SDL_QUIT, and true for every other event, handled or not.
bool SdlInput::Handle(const SDL_Event& e, SDL_Window* window) {
    auto& ui = UISystem::Get();
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            if (e.button.button == SDL_BUTTON_RIGHT) {
                // Right click captures the mouse for looking around; again lets it go.
                if (captured_) {
                    ReleaseCapture(window);
                } else {
                    // SDL returns 0 on success, so a refused capture leaves the mouse working as a
                    // pointer.
                    captured_ = SDL_SetRelativeMouseMode(SDL_TRUE) == 0;
                }
            } else if (e.button.button == SDL_BUTTON_LEFT && !captured_) {
                mouseDown_ = true;
                ui.QueuePress(0, ToScreen(window, e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            if (captured_) {
                // Screen y grows upwards; the mouse's downwards.
                DesktopControls::Look({static_cast<float>(e.motion.xrel), -static_cast<float>(e.motion.yrel)});
            } else if (mouseDown_) {
                ui.QueueDrag(0, ToScreen(window, e.motion.x, e.motion.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            // Capture is not checked here, so a left press begun before capturing still gets its
            // release.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouseDown_ = false;
            ui.QueueRelease(0, ToScreen(window, e.button.x, e.button.y));
            break;
        case SDL_MOUSEWHEEL: {
            // While captured there is no visible cursor for a scroll to aim at.
            if (e.wheel.which == SDL_TOUCH_MOUSEID || captured_) break;
            // Precise amounts keep a touchpad's fractions of a notch.
            Vector2 notches{e.wheel.preciseX, e.wheel.preciseY};
            // SDL reports flipped amounts under natural scrolling; negating them restores the
            // usual direction.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            ui.QueueScroll(ToScreen(window, static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY)), notches);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int w = 1, h = 1;
            SDL_GL_GetDrawableSize(window, &w, &h);
            // Finger positions are 0..1 of the window, y down.
            const Vector2 at = ui.FromWindowPoint({e.tfinger.x * w, e.tfinger.y * h});
            const int id = PointerFor(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) ui.QueuePress(id, at);
            if (e.type == SDL_FINGERMOTION) ui.QueueDrag(id, at);
            if (e.type == SDL_FINGERUP) {
                ui.QueueRelease(id, at);
                // Erased only after PointerFor has supplied the id for the release; the next touch
                // gets a fresh one.
                fingers_.erase(e.tfinger.fingerId);
            }
            break;
        }
        case SDL_KEYDOWN: {
            if (e.key.keysym.sym == SDLK_F12 && !e.key.repeat) screenshot_ = true;
            // Leaving the switch here keeps this press from also reaching the Pause binding, so
            // pausing from capture takes a second Escape.
            if (e.key.keysym.sym == SDLK_ESCAPE && captured_) {
                ReleaseCapture(window);  // Escape first frees the mouse
                break;
            }
            DesktopKey k;
            if (!e.key.repeat && KeyOf(e.key.keysym.sym, k)) DesktopControls::KeyDown(k);
            break;
        }
        case SDL_KEYUP: {
            DesktopKey k;
            if (KeyOf(e.key.keysym.sym, k)) DesktopControls::KeyUp(k);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // Only the first pad is used; others are ignored while it is open. Here `which` is a
            // device index, whereas on removal it is an instance id, hence the comparison below.
            if (!pad_) pad_ = SDL_GameControllerOpen(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (pad_ && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_)) == e.cdevice.which) {
                SDL_GameControllerClose(pad_);
                pad_ = nullptr;
                // BeginFrame stops feeding the stick once the pad is gone, so the last push would
                // otherwise keep walking.
                DesktopControls::SetStick({0.0f, 0.0f});
                DesktopControls::EndLook();
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            DesktopKey k;
            if (!ButtonOf(e.cbutton.button, k)) break;
            if (e.type == SDL_CONTROLLERBUTTONDOWN) DesktopControls::KeyDown(k);
            else DesktopControls::KeyUp(k);
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseCapture(window);
            break;
        default:
            break;
    }
    return true;
}

void SdlInput::BeginFrame(float seconds) {
    if (pad_) {
        // SDL's stick y grows downwards, so it is negated to make up positive. At 60 frames a
        // second, a full right stick drags 900 / 60 = 15 pixels per frame.
        DesktopControls::SetStick({Axis(pad_, SDL_CONTROLLER_AXIS_LEFTX), -Axis(pad_, SDL_CONTROLLER_AXIS_LEFTY)});
        const Vector2 look{Axis(pad_, SDL_CONTROLLER_AXIS_RIGHTX), -Axis(pad_, SDL_CONTROLLER_AXIS_RIGHTY)};
        // A full stick turns as a quick thumb swipe does: about 900 pixels a second.
        if (glm::length(look) > 0.0f) DesktopControls::Look(look * 900.0f * seconds);
        else DesktopControls::EndLook();
        // Triggers drive: right for gas, left for brake.
        static bool gas = false, brake = false;
        // Triggers read 0 to 32767, so this is roughly a quarter of the way in.
        const bool g = SDL_GameControllerGetAxis(pad_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > 8000;
        const bool b = SDL_GameControllerGetAxis(pad_, SDL_CONTROLLER_AXIS_TRIGGERLEFT) > 8000;
        // Calls go out only when a trigger crosses the threshold. A KeyUp on each idle frame would
        // also let go of an Up or Down key held on the keyboard.
        if (g != gas) g ? DesktopControls::KeyDown(DesktopKey::Up) : DesktopControls::KeyUp(DesktopKey::Up);
        if (b != brake) b ? DesktopControls::KeyDown(DesktopKey::Down) : DesktopControls::KeyUp(DesktopKey::Down);
        gas = g;
        brake = b;
    }
    // Runs without a pad too, since WASD walking depends on it.
    DesktopControls::Update();
}

// Reading clears the request, so several F12 presses between two calls yield one screenshot.
bool SdlInput::TakeScreenshotRequest() {
    const bool r = screenshot_;
    screenshot_ = false;
    return r;
}

}  // namespace engine
