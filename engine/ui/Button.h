#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Graphic;

/// A pressable element. It fires onClick when a pointer that pressed it is released over it
/// while it is interactable; onPress and onRelease report the finger going down and up (for
/// hold-to-drive controls). Fingers whose presses overlap make one press: onPress with the
/// first, onRelease with the last, and a click only when the last lifts over it. Its target
/// graphic is tinted by state: normal, pressed, disabled.
class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    struct Colors {
        Color normal{1.0f, 1.0f, 1.0f, 1.0f};
        Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };

    /// Handlers of a completed press (press and release over this button).
    UIEvent<> onClick;
    /// Handlers of the finger going down on this button, and of it coming up wherever it is.
    UIEvent<> onPress;
    UIEvent<> onRelease;
    /// The graphic tinted by state; the graphic on the same object when left empty.
    Ref<Graphic> targetGraphic;
    Colors colors;

    /// Its own flag; see IsInteractable for the groups' say.
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    /// Its own flag and every enclosing panel group interactable, while active and enabled.
    bool IsInteractable() const;
    /// A pointer is down on it now.
    bool isPressed() const { return !pointers_.empty(); }

    /// Tints the target graphic for the current state (the layout pass calls it).
    void RefreshTint();
    /// The same when the caller already knows whether the enclosing groups allow input.
    void RefreshTint(bool groupsAllow);

    void Awake() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;

private:
    bool interactable_ = true;
    std::vector<int> pointers_;  // pointers whose press this button took
    std::vector<int> armed_;     // released over it since, awaiting their click
};

}  // namespace engine
