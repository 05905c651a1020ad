#pragma once

#include "engine/core/HierarchyRevision.h"
#include "engine/core/Component.h"

namespace engine {

class GameObject;

/// Fades and gates a whole panel: its alpha multiplies into every element under it, and the
/// elements under it take pointers only while it is interactable and blocks input. Nested
/// groups multiply their alphas and must all allow input, up to a group that ignores its
/// parents.
class PanelGroup : public Component {
public:
    /// 0..1 (values outside are clamped); 1 by default.
    float alpha() const { return alpha_; }
    void SetAlpha(float a);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) {
        interactable_ = on;
        HierarchyRevision::Bump();
    }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) {
        blocksRaycasts_ = on;
        HierarchyRevision::Bump();
    }
    /// Stops the groups above from applying to this panel.
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on) {
        ignoreParentGroups_ = on;
        HierarchyRevision::Bump();
    }

    /// The combined effect of the groups on an object and its ancestors.
    struct State {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static State StateOf(const GameObject* object);
    /// Folds this group into the state of the groups above it.
    State Apply(const State& above) const;

    // A group may sit on a plain object above a canvas, where enabling it is not an interface
    // change by the tree's rule; it counts all the same.
    void OnEnable() override { HierarchyRevision::Bump(); }
    void OnDisable() override { HierarchyRevision::Bump(); }

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
