#pragma once

#include "engine/core/HierarchyRevision.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

/// Base of the drawn elements (images, text labels). It is what pointers hit: an element takes
/// a press only through a graphic that is a raycast target.
class Graphic : public Component {
public:
    /// The element's own colour; white by default.
    const Color& color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    /// Whether pointers can hit this graphic; true by default.
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) {
        raycastTarget_ = on;
        HierarchyRevision::Bump();
    }

    /// The colour a button's state multiplies in (white when no button drives it).
    const Color& tint() const { return tint_; }
    void SetTint(const Color& c) { tint_ = c; }

    /// Colour times tint, with the alpha of every enclosing panel group multiplied in.
    Color DisplayColor() const;
    RectTransform* rectTransform() const;

private:
    Color color_{1.0f, 1.0f, 1.0f, 1.0f};
    Color tint_{1.0f, 1.0f, 1.0f, 1.0f};
    bool raycastTarget_ = true;
};

}  // namespace engine
