#pragma once

#include <cstdint>

#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UILayoutPass.h"

namespace engine {

class Canvas;
class Component;
class GameObject;
class Graphic;

/// What a pointer at a screen point reaches.
struct UIHit {
    GameObject* object = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    explicit operator bool() const { return object != nullptr; }
};

/// The interface's hook into the frame: the screen size, the canvases of the loaded scenes,
/// and the pointer events (press, drag, release per pointer id) queued by the window or by
/// tests and routed before Update. Screen positions are pixels, origin lower-left, y up.
class UISystem : public EngineSystem {
public:
    static UISystem& Get() { return Engine::System<UISystem>(); }

    /// Window size in pixels; 1920x1080 until the window says otherwise.
    Vector2 screenSize() const { return screen_; }
    /// Lays every screen canvas out again for the new size. Sizes below 1 are taken as 1.
    void SetScreenSize(const Vector2& pixels);
    /// A window point (origin upper-left, y down, as windows report them) in screen pixels.
    Vector2 FromWindowPoint(const Vector2& windowPoint) const { return {windowPoint.x, screen_.y - windowPoint.y}; }

    void QueuePress(int pointerId, const Vector2& screen);
    void QueueDrag(int pointerId, const Vector2& screen);
    void QueueRelease(int pointerId, const Vector2& screen);
    /// The mouse wheel turned by `notches` over a screen point (y > 0 away from the user).
    void QueueScroll(const Vector2& screen, const Vector2& notches);
    /// The pointer's release will not click: a drag handler (a scroll view) took the gesture.
    void CancelClick(int pointerId);
    /// Routes every queued event now (the frame does this before Update).
    void ProcessQueued();
    void RoutePointers() override { ProcessQueued(); }

    /// The topmost element under a screen point that takes input, over every screen canvas,
    /// on a fresh layout.
    UIHit Raycast(const Vector2& screen);
    /// The same on the layout of the last pass when nothing has been routed since (hover
    /// queries after drawing, several queries in a row); lays out first otherwise.
    UIHit RaycastLastLayout(const Vector2& screen) { return HitTest(screen); }
    /// Whether a pointer is down, and the element its press hit.
    bool IsPointerDown(int pointerId) const;
    GameObject* PressedObject(int pointerId) const;
    /// Where a pointer that is down was last seen (the origin when it is up).
    Vector2 LastPosition(int pointerId) const;

    /// The layout groups and size fitters of the loaded interface.
    UILayoutPass& layout() { return layout_; }

    /// Screen canvases that are active, lowest sorting order first (drawn first); equal
    /// orders keep the order they were enabled in.
    std::vector<Canvas*> ScreenCanvases() const;
    /// World canvases that are active.
    std::vector<Canvas*> WorldCanvases() const;

    /// Times the routing laid the screen canvases out; it reuses the last layout until the
    /// interface changes (HierarchyRevision), the screen is resized or a canvas comes or goes.
    std::uint64_t LayoutPasses() const { return layoutPasses_; }

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);

private:
    enum class Kind { Press, Drag, Release, Scroll };
    struct Queued {
        Kind kind;
        int pointerId;
        Vector2 position;
        Vector2 notches{0.0f};
    };
    struct Pointer {
        Vector2 pressPosition{0.0f};
        Vector2 last{0.0f};
        Ref<GameObject> pressed;
        Ref<Component> down, drag, up, click;
    };

    void Press(int id, const Vector2& p);
    void Drag(int id, const Vector2& p);
    void Release(int id, const Vector2& p, bool mayClick = true);
    void Scroll(const Vector2& p, const Vector2& notches);
    void RebuildIfStale();
    /// Raycast on the layout of this batch of events (rebuilt after any handler ran).
    UIHit HitTest(const Vector2& screen);

    Vector2 screen_{1920.0f, 1080.0f};
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Queued> queue_;
    std::map<int, Pointer> pointers_;
    /// Set when the layout must be rebuilt whatever the tree says (screen size, canvases).
    bool stale_ = true;
    /// The tree's revision the last layout was built at.
    std::uint64_t builtRevision_ = 0;
    std::uint64_t layoutPasses_ = 0;
    UILayoutPass layout_;
};

}  // namespace engine
