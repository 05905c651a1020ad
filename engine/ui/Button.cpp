/*
 * Turns pointer events into press, release and click events and tints a graphic to match. A press
 * puts the pointer in pointers_; lifting the last one moves it to armed_, and the click that
 * follows must find it there. RefreshTint runs whenever this state changes, before the handlers
 * are invoked.
 */
#include "engine/core/HierarchyRevision.h"
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PanelGroup.h"

namespace engine {

void Button::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    RefreshTint();
}

void Button::SetInteractable(bool on) {
    interactable_ = on;
    RefreshTint();
    HierarchyRevision::Bump();
}

bool Button::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && PanelGroup::StateOf(gameObject()).interactable;
}

void Button::RefreshTint() { RefreshTint(PanelGroup::StateOf(gameObject()).interactable); }

void Button::RefreshTint(bool groupsAllow) {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    if (!(interactable_ && isActiveAndEnabled() && groupsAllow)) g->SetTint(colors.disabled);
    else if (isPressed()) g->SetTint(colors.pressed);
    else g->SetTint(colors.normal);
}

void Button::OnDisable() {
    // A button hidden mid-press must not come back looking held, nor fire later.
    bool wasPressed = isPressed();
    // Both lists are emptied before onRelease runs, so its handlers already see the button as not
    // pressed.
    pointers_.clear();
    armed_.clear();
    if (wasPressed) onRelease.Invoke();
    RefreshTint();
}

void Button::OnPointerDown(const PointerEventData& data) {
    // A release that never got its click leaves its id behind; a new press by that pointer must
    // not inherit it.
    armed_.erase(std::remove(armed_.begin(), armed_.end(), data.pointerId), armed_.end());
    if (!IsInteractable()) return;
    bool first = pointers_.empty();
    pointers_.push_back(data.pointerId);
    RefreshTint();
    if (first) onPress.Invoke();
}

void Button::OnPointerUp(const PointerEventData& data) {
    auto it = std::find(pointers_.begin(), pointers_.end(), data.pointerId);
    if (it == pointers_.end()) return;
    pointers_.erase(it);
    RefreshTint();
    // Fingers that overlap on it are one press: it comes up, and may click, with the last.
    if (!pointers_.empty()) return;
    // If pointers 1 and 2 overlap and 1 lifts first, only 2 is armed, so a click from 1 is
    // ignored.
    armed_.push_back(data.pointerId);
    onRelease.Invoke();
}

void Button::OnPointerClick(const PointerEventData& data) {
    auto it = std::find(armed_.begin(), armed_.end(), data.pointerId);
    if (it == armed_.end()) return;
    armed_.erase(it);
    // Checked again because the button may have been switched off since the press; the armed entry
    // is used up either way.
    if (!IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
