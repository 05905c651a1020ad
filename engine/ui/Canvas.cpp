#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

void Canvas::SetReferenceResolution(const Vector2& r) {
    referenceResolution_ = {std::max(r.x, 1.0f), std::max(r.y, 1.0f)};
}

void Canvas::SetMatchWidthOrHeight(float m) { match_ = std::isnan(m) ? 0.5f : std::clamp(m, 0.0f, 1.0f); }

float Canvas::ScaleFactorFor(const Vector2& screen) const {
    // Blending the two ratios in log space keeps the scale fair whichever way the aspect moves.
    float w = std::log2(std::max(screen.x, 1.0f) / referenceResolution_.x);
    float h = std::log2(std::max(screen.y, 1.0f) / referenceResolution_.y);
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
    if (auto* system = Engine::FindSystem<UISystem>()) system->Unregister(this);
}

void Canvas::FitScreen() {
    RectTransform* rt = rectTransform();
    if (!rt || renderMode_ != RenderMode::Screen) return;
    Vector2 screen = UISystem::Get().screenSize();
    float s = ScaleFactorFor(screen);
    Vector2 units = screen / s;
    if (rt->pivot() != Vector2(0.5f) || rt->anchorMin() != Vector2(0.5f) || rt->anchorMax() != Vector2(0.5f)) {
        rt->SetAnchors(Vector2(0.5f), Vector2(0.5f));
        rt->SetPivot(Vector2(0.5f));
    }
    Vector3 centre(screen * 0.5f, 0.0f);
    if (rt->position() != centre) rt->SetPosition(centre);
    if (rt->rotation() != Math::Identity) rt->SetRotation(Math::Identity);
    Vector3 parentScale = rt->parent() ? rt->parent()->lossyScale() : Vector3(1.0f);
    Vector3 wanted(s / parentScale.x, s / parentScale.y, 1.0f / parentScale.z);
    if (rt->localScale() != wanted) rt->SetLocalScale(wanted);
    if (rt->sizeDelta() != units) rt->SetSizeDelta(units);
}

const std::vector<UIElement>& Canvas::Rebuild() {
    elements_.clear();
    buttons_.clear();
    RectTransform* rt = rectTransform();
    if (!rt || !gameObject()->activeInHierarchy()) return elements_;
    FitScreen();
    rt->RefreshLayout();

    // Start from the canvas's own world placement; below it, each level multiplies in its
    // local placement, so the whole tree costs one matrix product per element.
    Matrix4 parentWorld = rt->parent() ? rt->parent()->localToWorldMatrix() : Matrix4(1.0f);
    UIRect parentRect;
    if (auto* p = dynamic_cast<RectTransform*>(rt->parent())) parentRect = p->rect();
    PanelGroup::State groups;
    if (rt->parent()) groups = PanelGroup::StateOf(rt->parent()->gameObject());
    Walk(gameObject(), parentWorld, parentRect, groups);

    for (Button* b : buttons_) b->RefreshTint();
    for (UIElement& e : elements_) {
        Color c = e.graphic->color() * e.graphic->tint();
        c.w *= e.groupAlpha;
        e.color = c;
    }
    return elements_;
}

void Canvas::Walk(GameObject* go, const Matrix4& parentWorld, const UIRect& parentRect, PanelGroup::State groups) {
    Transform* t = go->transform();
    Matrix4 local = glm::translate(Matrix4(1.0f), t->localPosition()) * glm::mat4_cast(t->localRotation());
    local = glm::scale(local, t->localScale());
    Matrix4 world = parentWorld * local;
    auto* rt = dynamic_cast<RectTransform*>(t);
    UIRect own = rt ? rt->rect() : UIRect{};

    Graphic* graphic = nullptr;
    for (const auto& c : go->components()) {
        Component* comp = c.get();
        if (comp == t) continue;
        if (auto* g = dynamic_cast<PanelGroup*>(comp)) {
            groups = g->Apply(groups);
        } else if (auto* gr = dynamic_cast<Graphic*>(comp)) {
            if (!graphic && gr->enabled()) graphic = gr;
        } else if (auto* b = dynamic_cast<Button*>(comp)) {
            if (b->enabled()) buttons_.push_back(b);
        }
    }
    if (graphic) {
        UIElement e;
        e.object = go;
        e.rect = rt;
        e.graphic = graphic;
        e.localToWorld = world;
        e.localRect = own;
        auto at = [&](float x, float y) { return Vector3(world * Vector4(x, y, 0.0f, 1.0f)); };
        e.corners = {at(own.x, own.y), at(own.x, own.y + own.height), at(own.x + own.width, own.y + own.height),
                     at(own.x + own.width, own.y)};
        float x0 = e.corners[0].x, x1 = x0, y0 = e.corners[0].y, y1 = y0;
        for (const auto& p : e.corners) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        e.bounds = {x0, y0, x1 - x0, y1 - y0};
        e.groupAlpha = groups.alpha;
        e.takesInput = graphic->raycastTarget() && groups.interactable && groups.blocksRaycasts;
        elements_.push_back(e);
    }
    for (int i = 0; i < t->childCount(); ++i) {
        GameObject* child = t->GetChild(i)->gameObject();
        if (child->activeInHierarchy() && !child->IsDestroyed()) Walk(child, world, own, groups);
    }
}

}  // namespace engine
