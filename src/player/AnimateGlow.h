#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace bidtown {

/// A pulsing outline that marks what can be taken: while enabled, the object's renderer
/// carries a copy of `glowMaterial` as its second material, and its alpha rises and falls in
/// steps of 0.1. Disabling takes the outline off again.
class AnimateGlow : public engine::Component {
public:
    AnimateGlow() = default;
    AnimateGlow(const AnimateGlow& other);

    /// The outline material copied onto the renderer; set in the scene.
    std::shared_ptr<engine::Material> glowMaterial;
    /// Written to "_Color"; green.
    engine::Color GlowColor{0.0f, 1.0f, 0.0f, 1.0f};
    /// Written to "_EmissionColor"; green.
    engine::Color GlowEmissionColor{0.0f, 1.0f, 0.0f, 1.0f};
    /// Share of the pulse used for the "_Color" alpha; 0.5.
    float persent = 0.5f;
    /// Seconds between pulse steps; 0.05.
    float time = 0.05f;
    /// Scale of both alphas; 1.
    float speed = 1.0f;
    /// The glow material in use: the renderer's second material.
    std::shared_ptr<engine::Material> glow;
    /// The copy of glowMaterial this component added.
    std::shared_ptr<engine::Material> g;
    /// The pulse is rising.
    bool Increse = true;
    /// Pulse level, 0 to 10.
    int num = 0;
    /// The renderer that carries the glow.
    engine::Ref<engine::MeshRenderer> rander;

    /// The renderer of this object, else the first one among its children (inactive ones too);
    /// null when there is none.
    engine::MeshRenderer* GetRandrar() const;
    /// Half a second's wait, a frame, then one pulse step every `time` seconds.
    engine::Routine StartAnimationOutLine();
    /// One pulse step: the level moves by 0.1 and both colours take it as their alpha.
    void ApplyValue();

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::RoutineHandle pulse_;
};

}  // namespace bidtown
