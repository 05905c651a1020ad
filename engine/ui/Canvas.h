#pragma once

#include "engine/core/HierarchyRevision.h"
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/UIElement.h"

namespace engine {

class Button;
class RectTransform;

/// The root of an interface tree. A screen canvas is laid out on a reference resolution
/// (1920x1080) and scaled to the screen, matching width and height half-and-half, so its
/// world space is screen pixels; a world canvas sits in the scene on its own transform and is
/// drawn for a chosen camera. Put it on an object made with a RectTransform.
class Canvas : public Component {
public:
    enum class RenderMode { Screen, World };

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) {
        renderMode_ = mode;
        HierarchyRevision::Bump();
    }
    /// Higher orders draw on top and take pointers first; 0 by default.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) {
        sortingOrder_ = order;
        HierarchyRevision::Bump();
    }
    /// Canvas units of the screen layout; 1920x1080 by default.
    const Vector2& referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(const Vector2& r);
    /// 0 matches the width, 1 the height; 0.5 by default (the geometric mean of both ratios).
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m);
    /// The camera (its transform) a world canvas is drawn for; empty for screen canvases.
    Ref<Transform> worldCamera;

    /// Screen pixels per canvas unit for a screen of `screen` pixels.
    float ScaleFactorFor(const Vector2& screen) const;
    /// The scale factor for the current screen.
    float scaleFactor() const;
    RectTransform* rectTransform() const;

    /// Lays the tree out for the current screen and lists its drawn elements in drawing order.
    const std::vector<UIElement>& Rebuild();
    /// The list of the last Rebuild.
    const std::vector<UIElement>& Elements() const { return elements_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void FitScreen();
    void Walk(GameObject* go, const Matrix4& parentWorld, const UIRect& parentRect, PanelGroup::State groups,
              const UIRect* clip);

    RenderMode renderMode_ = RenderMode::Screen;
    int sortingOrder_ = 0;
    Vector2 referenceResolution_{1920.0f, 1080.0f};
    float match_ = 0.5f;
    std::vector<UIElement> elements_;
    std::vector<std::pair<Button*, bool>> buttons_;  // with whether their groups allow input
};

}  // namespace engine
