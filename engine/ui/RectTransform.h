#pragma once

#include <array>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIRect.h"

namespace engine {

class Button;
class Canvas;
class Graphic;
class PanelGroup;
class ScrollView;

/// The placement of an interface element inside its parent's rectangle. The element's pivot
/// sits at `anchoredPosition` from the anchor point (the anchors' box, lerped by the pivot);
/// its size is the anchors' box plus `sizeDelta`. Units are the canvas's (1920x1080 reference
/// on screen canvases). The local position of the underlying Transform is kept in step, so
/// moves of the local position (tweens, fly-ups) and of the anchored position both work.
class RectTransform : public Transform {
public:
    RectTransform() { interface_ = true; }
    RectTransform(const RectTransform& other);

    /// The RectTransform of an interface object, or of the object a component is on; null for
    /// an object with a plain Transform.
    static RectTransform* Of(const GameObject* object);
    static RectTransform* Of(const Component* component);

    const Vector2& anchorMin() const { return anchorMin_; }
    const Vector2& anchorMax() const { return anchorMax_; }
    /// Each anchor is a fraction of the parent's rectangle (0,0 lower-left; 1,1 upper-right).
    void SetAnchorMin(const Vector2& a);
    void SetAnchorMax(const Vector2& a);
    void SetAnchors(const Vector2& min, const Vector2& max);
    /// Fraction of the element's own rectangle that it is placed and rotated by; default centre.
    const Vector2& pivot() const { return pivot_; }
    void SetPivot(const Vector2& p);
    /// Position of the pivot relative to the anchor point, in canvas units.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& p);
    /// Size beyond the anchors' box; equals the size when both anchors coincide. Default 100x100.
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& s);
    /// The element's size whatever its anchors.
    Vector2 size() const { return rect().size(); }
    /// Sets the size by changing sizeDelta under the current anchors.
    void SetSize(const Vector2& s);

    /// The rectangle in the element's own space (the pivot at the origin).
    UIRect rect() const;
    /// The four corners in world space: lower-left, upper-left, upper-right, lower-right. On a
    /// screen canvas world space is screen pixels (origin lower-left, y up).
    std::array<Vector3, 4> WorldCorners() const;
    /// The bounds of the world corners in x and y: the on-screen rectangle on screen canvases.
    UIRect ScreenRect() const;
    /// The local point (pivot origin) under a screen point, through the element's plane.
    /// False when the element is seen edge-on.
    bool ScreenPointToLocalPoint(const Vector2& screen, Vector2& local) const;
    bool ContainsScreenPoint(const Vector2& screen) const;

    /// The outermost canvas above (or on) this element; null outside every canvas.
    Canvas* canvas() const;

    std::unique_ptr<Transform> CloneTransform() const override { return std::make_unique<RectTransform>(*this); }

    /// Places this element and everything under it for the parent's current rectangle
    /// (after a resize of the screen or of an ancestor).
    void RefreshLayout();
    /// The rectangle this element would have inside a parent rectangle.
    UIRect RectIn(const UIRect& parentRect) const;

protected:
    void OnParentChanged() override;

private:
    friend class Canvas;
    UIRect ParentRect() const;
    Vector2 AnchorReference(const UIRect& parentRect) const;
    /// Takes a local position written from outside (a tween, SetLocalPosition) into the
    /// anchored position, so the next layout keeps it.
    void AdoptExternalMove();
    /// The anchored position the element has now, outside moves included.
    Vector2 CurrentAnchored() const;
    /// Writes the local position for the anchored position inside `parentRect`.
    void ApplyPosition(const UIRect& parentRect);
    void RefreshChildren();
    void RefreshSubtree(const UIRect& parentRect);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 anchoredPosition_{0.0f, 0.0f};
    // The anchor point, local position and parent last seen, to notice outside moves exactly
    // and a copy landing under a new parent (Instantiate keeps the anchored position).
    Vector2 lastReference_{0.0f, 0.0f};
    Vector2 lastLocal_{0.0f, 0.0f};
    const Transform* lastParent_ = nullptr;
    bool fresh_ = true;
    // The canvas pass's note of the interface components on this object, so it need not
    // search the component list every pass; redone when the list changes.
    struct UIParts {
        std::size_t signature = 0;
        Ref<Graphic> graphic;
        Ref<PanelGroup> group;
        Ref<Button> button;
        Ref<ScrollView> scroll;
        bool hasGraphic = false, hasGroup = false, hasButton = false, hasScroll = false;
        /// More than one PanelGroup sits on the object; all of them gate it.
        bool manyGroups = false;
    };
    UIParts parts_;
};

}  // namespace engine
