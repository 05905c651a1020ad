/*
 * Lays out an interface tree and flattens it into a list of elements ready to draw and hit-test.
 * Rebuild fits the canvas to the screen, applies the pending layout, then lets Walk descend from
 * the canvas, carrying the world matrix, parent rectangle, panel group state and clip down to each
 * child. Walk fills elements_ and buttons_; Rebuild then tints the buttons and works out final
 * colours. The layout must be applied before the walk, which reads the rectangles it sets.
 */
#include "engine/core/HierarchyRevision.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UISystem.h"

namespace engine {

void Canvas::SetReferenceResolution(const Vector2& r) {
    // At least one unit per axis, because ScaleFactorFor divides by these and takes a logarithm.
    referenceResolution_ = {std::max(r.x, 1.0f), std::max(r.y, 1.0f)};
    HierarchyRevision::Bump();
}

void Canvas::SetMatchWidthOrHeight(float m) {
    // NaN is caught first, since clamp would let it through and spoil every scale derived from it.
    match_ = std::isnan(m) ? 0.5f : std::clamp(m, 0.0f, 1.0f);
    HierarchyRevision::Bump();
}

float Canvas::ScaleFactorFor(const Vector2& screen) const {
    // Blending the two ratios in log space keeps the scale fair whichever way the aspect moves.
    float w = std::log2(std::max(screen.x, 1.0f) / referenceResolution_.x);
    float h = std::log2(std::max(screen.y, 1.0f) / referenceResolution_.y);
    // A 3840x1080 screen against 1920x1080 gives w = 1 and h = 0; at match 0.5 the scale is 2^0.5,
    // about 1.41, while 0 would give 2 and 1 would give 1.
    return std::exp2(w + (h - w) * match_);
}

float Canvas::scaleFactor() const {
    if (renderMode_ == RenderMode::World) return 1.0f;
    return ScaleFactorFor(UISystem::Get().screenSize());
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void Canvas::OnEnable() {
    UISystem::Get().Register(this);
    FitScreen();
}
void Canvas::OnDisable() {
    // The system is looked up rather than assumed, so disabling does nothing when it is not there.
    if (auto* system = Engine::FindSystem<UISystem>()) system->Unregister(this);
}

// Gives a screen canvas a centred pivot and a size in canvas units that covers the whole screen
// once scaled. Each property is written only if it differs, so a canvas that already fits is left
// untouched.
void Canvas::FitScreen() {
    RectTransform* rt = rectTransform();
    if (!rt || renderMode_ != RenderMode::Screen) return;
    Vector2 screen = UISystem::Get().screenSize();
    float s = ScaleFactorFor(screen);
    // At scale 1.41 a 3840x1080 screen becomes about 2715x764 units.
    Vector2 units = screen / s;
    if (rt->pivot() != Vector2(0.5f) || rt->anchorMin() != Vector2(0.5f) || rt->anchorMax() != Vector2(0.5f)) {
        rt->SetAnchors(Vector2(0.5f), Vector2(0.5f));
        rt->SetPivot(Vector2(0.5f));
    }
    Vector3 centre(screen * 0.5f, 0.0f);
    if (rt->position() != centre) rt->SetPosition(centre);
    if (rt->rotation() != Math::Identity) rt->SetRotation(Math::Identity);
    Vector3 parentScale = rt->parent() ? rt->parent()->lossyScale() : Vector3(1.0f);
    // Dividing by the parent's scale cancels it, so the canvas ends up at world scale s: under a
    // parent scaled by 2, an s of 1.5 is written as 0.75.
    Vector3 wanted(s / parentScale.x, s / parentScale.y, 1.0f / parentScale.z);
    if (rt->localScale() != wanted) rt->SetLocalScale(wanted);
    if (rt->sizeDelta() != units) rt->SetSizeDelta(units);
}

// The returned reference is to elements_, which the next Rebuild clears and refills. Without a
// RectTransform, or when inactive, the list is empty.
const std::vector<UIElement>& Canvas::Rebuild() {
    elements_.clear();
    buttons_.clear();
    RectTransform* rt = rectTransform();
    if (!rt || !gameObject()->activeInHierarchy()) return elements_;
    FitScreen();
    // World canvases are laid out whenever they are drawn, and their changes are not counted.
    UISystem::Get().layout().Apply(renderMode_ == RenderMode::World);

    // Start from the canvas's own world placement; below it, each level multiplies in its
    // local placement, so the whole tree costs one matrix product per element.
    Matrix4 parentWorld = rt->parent() ? rt->parent()->localToWorldMatrix() : Matrix4(1.0f);
    UIRect parentRect = rt->ParentRect();
    PanelGroup::State groups;
    // Walk folds in groups from the canvas downwards, so those above it have to be supplied here.
    if (rt->parent()) groups = PanelGroup::StateOf(rt->parent()->gameObject());
    Walk(gameObject(), parentWorld, parentRect, groups, nullptr);

    // Tints must be set before the loop below multiplies them into the element colours, or a
    // button's change would show one rebuild late.
    for (const auto& [button, groupsAllow] : buttons_) button->RefreshTint(groupsAllow);
    for (UIElement& e : elements_) {
        Color c = e.graphic->color() * e.graphic->tint();
        c.w *= e.groupAlpha;
        e.color = c;
    }
    return elements_;
}

namespace {

// Hashes the component count and addresses in order, so adding, removing or reordering components
// normally changes the result.
std::size_t Signature(const GameObject* go) {
    std::size_t s = go->components().size();
    for (const auto& c : go->components()) s = s * 31u + reinterpret_cast<std::uintptr_t>(c.get());
    return s;
}

template <class T>
bool Expired(bool had, const Ref<T>& ref) {
    // Catches a noted component that has since gone, even if a new one at the same address keeps
    // the signature unchanged.
    return had && !ref;
}

UIRect Intersection(const UIRect& a, const UIRect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that don't meet would give a negative size, as 0 to 10 against 20 to 30 gives
    // -10; it is held at zero.
    return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

// The upright box around the corners; for a turned element it is larger than the element itself.
UIRect BoundsOf(const std::array<Vector3, 4>& corners) {
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const auto& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

// Visits an object before its children, in child order, which is also the drawing order. The group
// state is passed by value, so what one branch folds in does not reach its siblings.
void Canvas::Walk(GameObject* go, const Matrix4& parentWorld, const UIRect& parentRect, PanelGroup::State groups,
                  const UIRect* clip) {
    Transform* t = go->transform();
    auto* rt = dynamic_cast<RectTransform*>(t);
    if (rt) {
        // Labels over bidders turn to the camera every frame; pointers never reach them, so
        // their moves need not cost the screen's layout anything.
        rt->interface_ = renderMode_ == RenderMode::Screen;
        // Must come before the local position is read below, as it settles that position from the
        // parent's rectangle.
        rt->ApplyPosition(parentRect);
    }

    Matrix4 world;
    const Quaternion& q = t->localRotation();
    const Vector3& p = t->localPosition();
    const Vector3& s = t->localScale();
    if (q == Math::Identity) {
        // Unturned elements (nearly all of them): scale the parent's axes, move the origin.
        world[0] = parentWorld[0] * s.x;
        world[1] = parentWorld[1] * s.y;
        world[2] = parentWorld[2] * s.z;
        world[3] = parentWorld[0] * p.x + parentWorld[1] * p.y + parentWorld[2] * p.z + parentWorld[3];
    } else {
        Matrix4 local = glm::translate(Matrix4(1.0f), p) * glm::mat4_cast(q);
        world = parentWorld * glm::scale(local, s);
    }
    UIRect own = rt ? rt->RectIn(parentRect) : UIRect{};

    // Which interface parts sit on this object: from the note on its RectTransform while the
    // component list is unchanged, else by searching it (and noting the result).
    std::optional<RectTransform::UIParts> scratch;
    // An object without a RectTransform has nowhere to keep the note, so its components are
    // searched on every walk.
    if (!rt) scratch.emplace();
    RectTransform::UIParts& parts = rt ? rt->parts_ : *scratch;
    std::size_t signature = Signature(go);
    if (!rt || parts.signature != signature || Expired(parts.hasGraphic, parts.graphic) ||
        Expired(parts.hasGroup, parts.group) || Expired(parts.hasButton, parts.button) ||
        Expired(parts.hasScroll, parts.scroll)) {
        parts = RectTransform::UIParts{};
        parts.signature = signature;
        for (const auto& c : go->components()) {
            Component* comp = c.get();
            if (comp == t || comp->IsDestroyed()) continue;
            if (auto* g = dynamic_cast<PanelGroup*>(comp)) {
                if (parts.hasGroup) parts.manyGroups = true;
                else parts.group = g;
                parts.hasGroup = true;
            } else if (auto* gr = dynamic_cast<Graphic*>(comp)) {
                // The first graphic found is kept, and likewise the first button and scroll view;
                // only panel groups are all applied.
                if (!parts.hasGraphic) parts.graphic = gr;
                parts.hasGraphic = true;
            } else if (auto* b = dynamic_cast<Button*>(comp)) {
                if (!parts.hasButton) parts.button = b;
                parts.hasButton = true;
            } else if (auto* sv = dynamic_cast<ScrollView*>(comp)) {
                if (!parts.hasScroll) parts.scroll = sv;
                parts.hasScroll = true;
            }
        }
    }
    if (PanelGroup* g = parts.group.Get()) {
        // Several groups on one object are rare; fold in every one of them.
        if (parts.manyGroups) {
            for (PanelGroup* each : go->GetComponents<PanelGroup>()) groups = each->Apply(groups);
        } else {
            groups = g->Apply(groups);
        }
    }
    if (Button* b = parts.button.Get(); b && b->enabled()) buttons_.emplace_back(b, groups.interactable);

    // With world scale 2, position (100, 50) and a local rectangle at (-10, -5) sized 20x10, the
    // origin is (80, 40) and the opposite corner (120, 60).
    const Vector3 origin(world[0] * own.x + world[1] * own.y + world[3]);
    const Vector3 across(world[0] * own.width), up(world[1] * own.height);
    const std::array<Vector3, 4> corners{origin, origin + up, origin + across + up, origin + across};
    const UIRect bounds = BoundsOf(corners);
    Graphic* graphic = parts.graphic.Get();
    // Rows scrolled wholly out of their view are left out; the others are cut at its edges.
    const bool hidden = clip && Intersection(bounds, *clip).width * Intersection(bounds, *clip).height <= 0.0f;
    if (graphic && graphic->enabled() && !hidden) {
        UIElement& e = elements_.emplace_back();
        e.object = go;
        e.rect = rt;
        e.graphic = graphic;
        e.localToWorld = world;
        e.localRect = own;
        e.corners = corners;
        e.bounds = bounds;
        e.groupAlpha = groups.alpha;
        e.takesInput = graphic->raycastTarget() && groups.interactable && groups.blocksRaycasts;
        if (clip) {
            e.clipped = true;
            // Copied by value, because the clip may point at a local of a calling Walk that is
            // gone once the walk ends.
            e.clip = *clip;
        }
    }
    // A scroll view's own rectangle bounds everything under it.
    UIRect inner;
    const UIRect* childClip = clip;
    if (ScrollView* sv = parts.scroll.Get(); sv && sv->enabled()) {
        // Nested views narrow the clip to their overlap. This comes after the view's own graphic
        // was listed, so that graphic is cut only by outer views.
        inner = clip ? Intersection(bounds, *clip) : bounds;
        childClip = &inner;
    }
    const int n = t->childCount();
    for (int i = 0; i < n; ++i) {
        GameObject* child = t->GetChild(i)->gameObject();
        if (child->activeInHierarchy() && !child->IsDestroyed()) Walk(child, world, own, groups, childClip);
    }
}

}  // namespace engine
