/*
 * Routes pointer input to interface components. Events are queued as they arrive and delivered in
 * order by ProcessQueued; each one that needs a target hit-tests the screen canvases from the
 * topmost down, rebuilding their layout first if the tree has changed. A press looks up its
 * handlers once and stores them per pointer id in pointers_, so later drags and the release go to
 * the same components even when the finger has left them. World canvases are registered and listed
 * here but take no part in hit-testing.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/HierarchyRevision.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

/// The nearest live handler of kind I on `from` or its ancestors.
template <class I>
Component* FindHandler(GameObject* from) {
    // Starts at the hit object itself and climbs, so a press on a plain image inside a button
    // reaches the button. Disabled components are passed over and the search goes on upwards.
    for (Transform* t = from ? from->transform() : nullptr; t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components())
            if (c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) return c.get();
    }
    return nullptr;
}

template <class I>
I* Live(const Ref<Component>& ref) {
    // Checked again at delivery because the component found at press time may have been destroyed
    // or disabled since.
    Component* c = ref.Get();
    return c && c->isActiveAndEnabled() ? dynamic_cast<I*>(c) : nullptr;
}

}  // namespace

void UISystem::SetScreenSize(const Vector2& pixels) {
    // At least one pixel per axis, so a window reporting 0 by 0 still gives the canvases a
    // non-zero size to work with.
    screen_ = {std::max(pixels.x, 1.0f), std::max(pixels.y, 1.0f)};
    for (Canvas* c : ScreenCanvases()) c->Rebuild();
    stale_ = true;
}

void UISystem::Register(Canvas* canvas) {
    for (auto& c : canvases_)
        if (c.Get() == canvas) return;
    canvases_.emplace_back(canvas);
    // World canvases are never routed to.
    if (canvas->renderMode() == Canvas::RenderMode::Screen) stale_ = true;
}

void UISystem::Unregister(Canvas* canvas) {
    canvases_.erase(std::remove_if(canvases_.begin(), canvases_.end(),
                                   [&](const Ref<Canvas>& c) { return !c || c.Get() == canvas; }),
                    canvases_.end());
    if (canvas->renderMode() == Canvas::RenderMode::Screen) stale_ = true;
}

std::vector<Canvas*> UISystem::ScreenCanvases() const {
    std::vector<Canvas*> list;
    for (const auto& c : canvases_)
        if (c && c->isActiveAndEnabled() && c->renderMode() == Canvas::RenderMode::Screen) list.push_back(c.Get());
    // Lowest order first, which is drawing order. Being stable, it leaves canvases of equal order
    // as registered, so the later one counts as being on top.
    std::stable_sort(list.begin(), list.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return list;
}

std::vector<Canvas*> UISystem::WorldCanvases() const {
    std::vector<Canvas*> list;
    for (const auto& c : canvases_)
        if (c && c->isActiveAndEnabled() && c->renderMode() == Canvas::RenderMode::World) list.push_back(c.Get());
    return list;
}

void UISystem::QueuePress(int pointerId, const Vector2& screen) { queue_.push_back({Kind::Press, pointerId, screen}); }
void UISystem::QueueDrag(int pointerId, const Vector2& screen) { queue_.push_back({Kind::Drag, pointerId, screen}); }
void UISystem::QueueRelease(int pointerId, const Vector2& screen) {
    queue_.push_back({Kind::Release, pointerId, screen});
}

void UISystem::QueueScroll(const Vector2& screen, const Vector2& notches) {
    queue_.push_back({Kind::Scroll, 0, screen, notches});
}

void UISystem::CancelClick(int pointerId) {
    // Clears just the click target; drags and the up event still arrive. It has to come before the
    // release is handled, since Release removes the entry before calling any handler.
    if (auto it = pointers_.find(pointerId); it != pointers_.end()) it->second.click.Reset();
}

void UISystem::ProcessQueued() {
    if (queue_.empty()) return;
    // Handlers may queue more (a test helper inside a handler); take the batch first.
    std::vector<Queued> batch;
    // Events queued by a handler land in the emptied queue_ and wait for the next call, so this
    // loop is bounded by the batch it took.
    batch.swap(queue_);
    for (const Queued& q : batch) {
        switch (q.kind) {
            case Kind::Press: Press(q.pointerId, q.position); break;
            case Kind::Drag: Drag(q.pointerId, q.position); break;
            case Kind::Release: Release(q.pointerId, q.position); break;
            case Kind::Scroll: Scroll(q.position, q.notches); break;
        }
    }
}

void UISystem::RebuildIfStale() {
    // Handlers that open or move panels change the tree's revision, so the next event of the
    // same batch sees their work; nothing changed means the last layout still holds.
    if (!stale_ && builtRevision_ == HierarchyRevision::Current()) return;
    for (Canvas* c : ScreenCanvases()) c->Rebuild();
    ++layoutPasses_;
    stale_ = false;
    // Taken after the rebuild, so revision bumps made while laying out are not mistaken for new
    // changes.
    builtRevision_ = HierarchyRevision::Current();
}

UIHit UISystem::Raycast(const Vector2& screen) {
    // Forces a rebuild even at an unchanged revision, so a direct query doesn't depend on the last
    // event's layout. Queued events call HitTest instead and share one layout while nothing
    // changes.
    stale_ = true;
    return HitTest(screen);
}

UIHit UISystem::HitTest(const Vector2& screen) {
    RebuildIfStale();
    std::vector<Canvas*> list = ScreenCanvases();
    // Canvases and elements are both stored in drawing order, so walking them backwards finds the
    // topmost one first.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        const auto& elements = (*it)->Elements();
        for (auto e = elements.rbegin(); e != elements.rend(); ++e) {
            if (!e->takesInput || !e->bounds.Contains(screen)) continue;
            if (e->clipped && !e->clip.Contains(screen)) continue;
            // The bounds are only a quick test; a turned element is tested in its own plane.
            Matrix4 inv = glm::inverse(e->localToWorld);
            // The screen point becomes a ray in element space: the point itself, and the screen's
            // z axis as direction.
            Vector3 origin(inv * Vector4(screen, 0.0f, 1.0f));
            Vector3 dir(inv * Vector4(0.0f, 0.0f, 1.0f, 0.0f));
            // The element is seen edge-on, so the ray runs along its plane and the division below
            // would blow up.
            if (std::abs(dir.z) < 1e-6f) continue;
            // Slides along the ray to z = 0, the element's plane. With origin.z = 4 and dir.z = 2
            // that is the origin minus twice the direction.
            Vector2 local = Vector2(origin - dir * (origin.z / dir.z));
            if (!e->localRect.Contains(local)) continue;
            return {e->object, e->graphic, *it};
        }
    }
    return {};
}

bool UISystem::IsPointerDown(int pointerId) const { return pointers_.count(pointerId) > 0; }

GameObject* UISystem::PressedObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.pressed.Get();
}

Vector2 UISystem::LastPosition(int pointerId) const {
    auto it = pointers_.find(pointerId);
    // Zero is also a valid position; use IsPointerDown to tell an unknown pointer apart.
    return it == pointers_.end() ? Vector2(0.0f) : it->second.last;
}

void UISystem::Press(int id, const Vector2& p) {
    // A second press without a release (a lost event from the window) ends the first one;
    // where that finger went up is unknown, so it lets go without clicking.
    if (auto it = pointers_.find(id); it != pointers_.end()) {
        // Copied because Release takes its position by reference and erases the entry this one
        // lives in.
        Vector2 last = it->second.last;
        Release(id, last, false);
    }
    Pointer ptr;
    ptr.pressPosition = p;
    ptr.last = p;
    UIHit hit = HitTest(p);
    if (hit) {
        ptr.pressed = hit.object;
        // Each kind is looked up separately, so one press can give its click to a button and its
        // drags to an ancestor of that button.
        ptr.down = FindHandler<IPointerDownHandler>(hit.object);
        ptr.drag = FindHandler<IDragHandler>(hit.object);
        ptr.up = FindHandler<IPointerUpHandler>(hit.object);
        ptr.click = FindHandler<IPointerClickHandler>(hit.object);
    }
    // Stored before the handler runs, so OnPointerDown can already query this pointer or cancel
    // its click. A press that hits nothing is stored too, with no handlers, and still counts as
    // down.
    pointers_[id] = ptr;
    if (auto* h = Live<IPointerDownHandler>(ptr.down)) {
        PointerEventData data{id, p, Vector2(0.0f), p, hit.object};
        h->OnPointerDown(data);
    }
}

void UISystem::Drag(int id, const Vector2& p) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;  // never pressed: nothing to drag
    Pointer& ptr = it->second;
    // Measured from the last event rather than from the press: positions 10, 15, 18 along an axis
    // give deltas of 5 and 3.
    Vector2 delta = p - ptr.last;
    ptr.last = p;
    if (auto* h = Live<IDragHandler>(ptr.drag)) {
        PointerEventData data{id, p, delta, ptr.pressPosition, ptr.pressed.Get()};
        h->OnDrag(data);
    }
}

// Needs no press: the target is whatever lies under the position now, and pointers_ is left
// untouched.
void UISystem::Scroll(const Vector2& p, const Vector2& notches) {
    UIHit hit = HitTest(p);
    if (!hit) return;
    if (auto* h = dynamic_cast<IScrollHandler*>(FindHandler<IScrollHandler>(hit.object))) {
        PointerEventData data{0, p, Vector2(0.0f), p, hit.object, notches};
        h->OnScroll(data);
    }
}

void UISystem::Release(int id, const Vector2& p, bool mayClick) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;  // a release without a press
    // Works on a copy and erases the entry first, so handlers see the pointer as up and may start
    // a new press with the same id.
    Pointer ptr = it->second;
    pointers_.erase(it);
    PointerEventData data{id, p, p - ptr.last, ptr.pressPosition, ptr.pressed.Get()};
    if (auto* h = Live<IPointerUpHandler>(ptr.up)) {
        h->OnPointerUp(data);
    }
    if (!ptr.click || !mayClick) return;
    // Tested after OnPointerUp, whose handler may have moved or closed panels.
    UIHit hit = HitTest(p);
    // A click needs the release to resolve to the same component as the press. Sliding from a
    // button's image to its label still clicks; ending on a different button does not.
    if (!hit || FindHandler<IPointerClickHandler>(hit.object) != ptr.click.Get()) return;
    if (auto* h = Live<IPointerClickHandler>(ptr.click)) {
        h->OnPointerClick(data);
    }
}

}  // namespace engine
