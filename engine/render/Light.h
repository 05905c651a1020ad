#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class LightType { Directional, Point };

/// A light. The renderer shades with one sun (the first enabled directional light) shining
/// along its object's forward axis, plus the ambient colour.
class Light final : public Component {
public:
    LightType type = LightType::Directional;
    Color color{1.0f, 0.96f, 0.88f, 1.0f};
    /// Multiplies `color`; 1 by default.
    float intensity = 1.0f;
    /// Point lights only: metres of reach.
    float range = 10.0f;

    /// Direction the light travels, world space (the object's forward).
    Vector3 direction() const;

    /// Sky light added to every lit surface, whatever the lights.
    static Color ambientColor;
    /// The first enabled directional light of the loaded scenes, or null.
    static Light* Sun();
    /// Every enabled light of the loaded scenes, in tree order.
    static std::vector<Light*> All();
};

}  // namespace engine
