/*
 * Works out the combined fade and input gating of the panel groups above an object by folding them
 * from the outermost down.
 */
#include "engine/ui/PanelGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

void PanelGroup::SetAlpha(float a) { alpha_ = std::isnan(a) ? 0.0f : std::clamp(a, 0.0f, 1.0f); }

PanelGroup::State PanelGroup::Apply(const State& above) const {
    // A disabled group passes the state through, even when it is set to ignore its parents.
    if (!enabled()) return above;
    State s = ignoreParentGroups_ ? State{} : above;
    s.alpha *= alpha_;
    s.interactable = s.interactable && interactable_;
    s.blocksRaycasts = s.blocksRaycasts && blocksRaycasts_;
    return s;
}

PanelGroup::State PanelGroup::StateOf(const GameObject* object) {
    // Collect upwards, apply downwards, so an ignoring group resets what lies above it.
    std::vector<const PanelGroup*> chain;
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        for (PanelGroup* g : t->gameObject()->GetComponents<PanelGroup>()) chain.push_back(g);
        // An enabled ignoring group starts from the default state, so nothing higher could change
        // the result.
        if (!chain.empty() && chain.back()->enabled() && chain.back()->ignoreParentGroups_) break;
    }
    State s;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) s = (*it)->Apply(s);
    return s;
}

}  // namespace engine
