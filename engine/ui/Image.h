#pragma once

#include "engine/core/HierarchyRevision.h"
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

/// A picture by sprite name, tinted by its colour; drawn whole or filled to a fraction (bars,
/// timers). No sprite draws a plain rectangle of the colour.
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    /// Which way a filled image grows from its origin.
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string name) { sprite_ = std::move(name); }
    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    /// 0: from the left (bottom; top for radial); 1: from the right (top; ...).
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    /// Fraction shown when filled, 0..1; values outside are clamped, NaN reads as 0.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) {
        preserveAspect_ = on;
        HierarchyRevision::Bump();
    }

    /// Sizes the element to its sprite's pixels; false (and a warning) for an unknown sprite.
    bool SetNativeSize();

private:
    std::string sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
};

}  // namespace engine
