/*
 * Pulses an outline on a renderer by writing new alphas into its second material. Enabling finds
 * the renderer, appends a private copy of the material if needed and starts the routine that calls
 * ApplyValue; disabling stops the routine and cuts the list back. The pulse position in `num` and
 * `Increse` outlives a disable, so the pulse goes on from where it stopped.
 */
#include "src/player/AnimateGlow.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace bidtown {

using namespace engine;

// `glow`, `g`, `rander` and the routine handle are not copied: they belong to the source's
// renderer, and OnEnable fills them for the new object.
AnimateGlow::AnimateGlow(const AnimateGlow& other)
    : Component(other),
      glowMaterial(other.glowMaterial),
      GlowColor(other.GlowColor),
      GlowEmissionColor(other.GlowEmissionColor),
      persent(other.persent),
      time(other.time),
      speed(other.speed),
      Increse(other.Increse),
      num(other.num) {}

MeshRenderer* AnimateGlow::GetRandrar() const {
    if (auto* own = GetComponent<MeshRenderer>()) return own;
    if (transform()->childCount() == 0) return nullptr;
    for (MeshRenderer* r : GetComponentsInChildren<MeshRenderer>(true))
        if (r->gameObject() != gameObject()) return r;
    return nullptr;
}

void AnimateGlow::OnEnable() {
    rander = GetRandrar();
    MeshRenderer* renderer = rander.Get();
    if (!renderer) return;
    // A renderer that already has two or more materials gets no copy; its second one is pulsed
    // instead.
    if (renderer->materials.size() == 1 && glowMaterial) {
        // A copy per object, so each pulses on its own.
        g = std::make_shared<Material>(*glowMaterial);
        auto list = renderer->materials;
        list.push_back(g);
        renderer->materials = std::move(list);
    }
    if (renderer->materials.size() > 1) glow = renderer->materials[1];
    pulse_ = StartRoutine(StartAnimationOutLine());
}

void AnimateGlow::OnDisable() {
    rander = GetRandrar();
    MeshRenderer* renderer = rander.Get();
    if (!renderer) return;
    StopRoutine(pulse_);
    auto list = renderer->materials;
    if (list.size() > 1)
        for (auto it = list.begin(); it != list.end(); ++it)
            if (*it == g) {
                list.erase(it);
                break;
            }
    // Back to a single material, which is the condition for the next OnEnable to add a fresh copy.
    if (!list.empty()) renderer->materials = {list.front()};
}

Routine AnimateGlow::StartAnimationOutLine() {
    co_await WaitSeconds(0.5f);
    co_await NextFrame();
    for (;;) {
        ApplyValue();
        co_await WaitSeconds(time);
    }
}

void AnimateGlow::ApplyValue() {
    int step = 1;
    // The direction turns only at the ends: 9 rising gives 10, then 9, down to 0, then 1. A full
    // cycle is 20 steps, about one second at 0.05 s each.
    if (num > 9) {
        Increse = false;
        step = -1;
    } else if (num <= 0) {
        Increse = true;
    } else {
        step = Increse ? 1 : -1;
    }
    num += step;
    const float level = static_cast<float>(num) * 0.1f;
    if (!glow) return;
    // With `num` at 5 and the default factors, the alphas are 0.25 here and 0.5 for the emission.
    glow->SetColor("_Color", Color(Vector3(GlowColor), speed * level * persent));
    glow->SetColor("_EmissionColor", Color(Vector3(GlowEmissionColor), speed * level));
}

}  // namespace bidtown
