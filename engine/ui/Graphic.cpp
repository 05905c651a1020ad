/*
 * Computes a graphic's shown colour on demand, looking up the enclosing groups' alpha afresh on
 * each call.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Color Graphic::DisplayColor() const {
    Color c = color_ * tint_;
    c.w *= PanelGroup::StateOf(gameObject()).alpha;
    return c;
}

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

}  // namespace engine
