/*
 * Resizes an element to the preferred size of its enabled layout group or, failing that, its text
 * label. Enabling and disabling add it to and remove it from the interface layout, and Fit does
 * the work one axis at a time.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/HierarchyRevision.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UISystem.h"

namespace engine {

void ContentSizeFitter::SetFitWidth(bool on) {
    fitWidth_ = on;
    HierarchyRevision::Bump();
}

void ContentSizeFitter::SetFitHeight(bool on) {
    fitHeight_ = on;
    HierarchyRevision::Bump();
}

void ContentSizeFitter::OnEnable() { UISystem::Get().layout().Add(this); }

void ContentSizeFitter::OnDisable() {
    if (auto* system = Engine::FindSystem<UISystem>()) system->layout().Remove(this);
}

void ContentSizeFitter::Fit() {
    RectTransform* rt = RectTransform::Of(this);
    if (!rt || (!fitWidth_ && !fitHeight_)) return;
    // Starting from the current size leaves an axis that is not fitted as it was.
    Vector2 wanted = rt->size();
    if (auto* group = GetComponent<LayoutGroup>(); group && group->enabled()) {
        const Vector2 preferred = group->PreferredSize();
        if (fitWidth_) wanted.x = preferred.x;
        if (fitHeight_) wanted.y = preferred.y;
    } else if (auto* label = GetComponent<TextLabel>()) {
        const Vector2 preferred = label->PreferredSize();
        if (fitWidth_) wanted.x = preferred.x;
        if (fitHeight_) {
            // Wrapped text at a fixed width needs as many lines as its layout makes.
            const bool wraps = label->wordWrap() && !fitWidth_;
            // Three wrapped lines at a line height of 20 give a height of 60. When the width is
            // fitted too, the label's preferred height is used instead.
            const float lines = wraps ? static_cast<float>(label->Layout().size()) : 0.0f;
            wanted.y = wraps ? lines * TextMetrics::Current().LineHeight(label->fontSize()) : preferred.y;
        }
    } else {
        return;
    }
    // An unchanged size is not written again, so a settled element causes no further layout change
    // here.
    if (wanted != rt->size()) rt->SetSize(wanted);
}

}  // namespace engine
