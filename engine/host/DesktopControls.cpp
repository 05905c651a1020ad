/*
 * Turns key states, stick pushes and look movement into presses, drags and releases queued on
 * UISystem, each source under its own pointer id. One file-wide state holds the bindings, key
 * flags and finger positions that the methods share. Button keys queue their events straight from
 * KeyDown and KeyUp, and the look finger from Look and EndLook. Walking keys and the stick are
 * only recorded; Update turns them into joystick drags, so it has to run each frame for walking to
 * work.
 */
#include "engine/host/DesktopControls.h"

#include <array>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchZone.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VirtualJoystick.h"

namespace engine {
namespace {

constexpr int kKeys = static_cast<int>(DesktopKey::Count);
constexpr int kJoystickPointer = DesktopControls::kFirstVirtualPointer;
constexpr int kLookPointer = DesktopControls::kFirstVirtualPointer + 1;
// One finger per key, so several buttons can be held at once: W (0) gets 910 and Pause (9) gets
// 919, clear of the joystick's 900 and the look finger's 901.
constexpr int KeyPointer(int key) { return DesktopControls::kFirstVirtualPointer + 10 + key; }

struct Binding {
    std::string path;
    bool hold = false;
};

struct State {
    std::array<Binding, kKeys> bindings;
    // Set for a held key even when it pressed no button; KeyPush reads the WASD entries.
    std::array<bool, kKeys> down{};
    std::array<bool, kKeys> holding{};  // a finger of this key is on its button
    Vector2 stick{0.0f};
    bool joystickDown = false;
    Vector2 joystickCentre{0.0f};
    bool lookDown = false;
    Vector2 lookAt{0.0f};
} state;

void Defaults() {
    state = State{};
    auto set = [](DesktopKey k, const char* path, bool hold) { state.bindings[static_cast<int>(k)] = {path, hold}; };
    set(DesktopKey::Interact, "InteractBtn", false);
    set(DesktopKey::Pause, "PauseBtn", false);
    set(DesktopKey::Up, "GasBtn", true);
    set(DesktopKey::W, "GasBtn", true);
    set(DesktopKey::Down, "BrakeBtn", true);
    set(DesktopKey::S, "BrakeBtn", true);
    set(DesktopKey::Left, "LeftBtn", true);
    set(DesktopKey::A, "LeftBtn", true);
    set(DesktopKey::Right, "RightBtn", true);
    set(DesktopKey::D, "RightBtn", true);
}

// Fills the bindings during static initialisation. It must stay below `state`, which is
// constructed first because it is declared first.
struct Init {
    Init() { Defaults(); }
} init;

bool IsWasd(DesktopKey k) { return k == DesktopKey::W || k == DesktopKey::A || k == DesktopKey::S || k == DesktopKey::D; }

/// The centre of the element at `path` when it is on screen and active; nothing otherwise.
std::optional<Vector2> OnScreen(const std::string& path) {
    if (path.empty()) return std::nullopt;
    GameObject* go = PointerDriver::Find(path);
    if (!go || !go->activeInHierarchy()) return std::nullopt;
    return PointerDriver::CentreOf(path);
}

// Requires a container as well, since Update dereferences it to place the finger.
VirtualJoystick* ActiveJoystick() {
    for (VirtualJoystick* j : FindObjectsOfType<VirtualJoystick>())
        if (j->isActiveAndEnabled() && j->containerRect) return j;
    return nullptr;
}

Vector2 KeyPush() {
    Vector2 push{0.0f};
    auto down = [](DesktopKey k) { return state.down[static_cast<int>(k)]; };
    if (down(DesktopKey::W)) push.y += 1.0f;
    if (down(DesktopKey::S)) push.y -= 1.0f;
    if (down(DesktopKey::D)) push.x += 1.0f;
    if (down(DesktopKey::A)) push.x -= 1.0f;
    // W and D together give (1, 1), shortened to about (0.71, 0.71) so diagonals push no harder.
    // Opposite keys cancel to zero, which the length test keeps away from normalize.
    return glm::length(push) > 1.0f ? glm::normalize(push) : push;
}

}  // namespace

void DesktopControls::BindTap(DesktopKey key, std::string path) { state.bindings[static_cast<int>(key)] = {std::move(path), false}; }
void DesktopControls::BindHold(DesktopKey key, std::string path) { state.bindings[static_cast<int>(key)] = {std::move(path), true}; }

const std::string& DesktopControls::BindingOf(DesktopKey key) { return state.bindings[static_cast<int>(key)].path; }

bool DesktopControls::WasdWalks() { return ActiveJoystick() != nullptr; }

void DesktopControls::Reset() {
    // Fingers are lifted before Defaults wipes the flags and positions that tell which are down.
    // Without a UISystem only the state is reset.
    if (auto* ui = Engine::FindSystem<UISystem>()) {
        for (int k = 0; k < kKeys; ++k)
            if (state.holding[k]) ui->QueueRelease(KeyPointer(k), {-1.0f, -1.0f});
        if (state.joystickDown) ui->QueueRelease(kJoystickPointer, state.joystickCentre);
        if (state.lookDown) ui->QueueRelease(kLookPointer, state.lookAt);
    }
    Defaults();
}

void DesktopControls::KeyDown(DesktopKey key) {
    const int k = static_cast<int>(key);
    if (state.down[k]) return;  // key repeat
    // Recorded before the joystick check, because Update walks by this flag. A key whose button is
    // hidden now must be released and pressed again to reach it later.
    state.down[k] = true;
    // WASD walk while a joystick is on screen (Update pushes it); otherwise they drive.
    if (IsWasd(key) && ActiveJoystick()) return;
    const Binding& b = state.bindings[k];
    auto centre = OnScreen(b.path);
    if (!centre) return;
    UISystem::Get().QueuePress(KeyPointer(k), *centre);
    if (b.hold) {
        state.holding[k] = true;
    } else {
        // A tap queues press and release together at one point, so KeyUp has nothing left to lift.
        UISystem::Get().QueueRelease(KeyPointer(k), *centre);
    }
}

void DesktopControls::KeyUp(DesktopKey key) {
    const int k = static_cast<int>(key);
    state.down[k] = false;
    if (!state.holding[k]) return;
    // Let go where the finger went down, so the button sees a release over itself.
    auto centre = OnScreen(state.bindings[k].path);
    state.holding[k] = false;
    // If the button has gone meanwhile, the finger still has to be lifted, so it is released at
    // (-1, -1) instead.
    UISystem::Get().QueueRelease(KeyPointer(k), centre ? *centre : Vector2(-1.0f));
}

void DesktopControls::SetStick(const Vector2& push) { state.stick = push; }

void DesktopControls::Look(const Vector2& pixels) {
    auto& ui = UISystem::Get();
    if (!state.lookDown) {
        TouchZone* zone = nullptr;
        for (TouchZone* z : FindObjectsOfType<TouchZone>())
            if (z->isActiveAndEnabled()) {
                zone = z;
                break;
            }
        if (!zone) return;
        auto centre = PointerDriver::CentreOf(zone->gameObject()->name());
        if (!centre) return;
        // The finger lands at the zone's centre once, then each call adds to its position: from
        // (600, 400), two moves of (10, -5) drag to (610, 395) and (620, 390).
        state.lookDown = true;
        state.lookAt = *centre;
        ui.QueuePress(kLookPointer, state.lookAt);
    }
    state.lookAt += pixels;
    ui.QueueDrag(kLookPointer, state.lookAt);
}

void DesktopControls::EndLook() {
    // Does nothing without a look finger, so callers may repeat it every frame.
    if (!state.lookDown) return;
    state.lookDown = false;
    UISystem::Get().QueueRelease(kLookPointer, state.lookAt);
}

void DesktopControls::Update() {
    auto& ui = UISystem::Get();
    Vector2 push = KeyPush();
    // The longer push wins rather than the sum; on a tie the keys do.
    if (glm::length(state.stick) > glm::length(push)) push = state.stick;
    // Only a push needs the joystick: looking for it walks every loaded object.
    VirtualJoystick* stick = glm::length(push) < 0.05f ? nullptr : ActiveJoystick();
    if (!stick) {
        if (state.joystickDown) {
            ui.QueueRelease(kJoystickPointer, state.joystickCentre);
            state.joystickDown = false;
        }
        return;
    }
    RectTransform* container = stick->containerRect.Get();
    const Vector3 centre = container->TransformPoint(Vector3(container->rect().center(), 0.0f));
    // A full push is 40% of the container's size from its centre, in screen pixels.
    const float reach = container->rect().size().y * container->lossyScale().y / VirtualJoystick::kPushScale;
    if (!state.joystickDown) {
        state.joystickDown = true;
        // The centre is kept from the moment of the press, and later drags are measured from it:
        // with centre (200, 200) and reach 50, a full upward push drags to (200, 250).
        state.joystickCentre = Vector2(centre);
        ui.QueuePress(kJoystickPointer, state.joystickCentre);
    }
    ui.QueueDrag(kJoystickPointer, state.joystickCentre + push * reach);
}

}  // namespace engine
