#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class ContentSizeFitter;
class LayoutGroup;

/// Runs the layout groups and size fitters of the interface before a canvas is laid out:
/// fitters from the deepest up (so a list's height counts its rows' fitted heights), then
/// groups from the top down (so a row stretched by its list arranges its own children at the
/// new width). It reruns only when the interface changed (HierarchyRevision), and it writes
/// only what differs, so a settled layout costs nothing.
class UILayoutPass {
public:
    void Add(LayoutGroup* group);
    void Remove(LayoutGroup* group);
    void Add(ContentSizeFitter* fitter);
    void Remove(ContentSizeFitter* fitter);
    /// Places what the groups and fitters control, if anything changed since the last run or
    /// `always`.
    void Apply(bool always = false);

private:
    std::vector<Ref<LayoutGroup>> groups_;
    std::vector<Ref<ContentSizeFitter>> fitters_;
    std::uint64_t appliedRevision_ = 0;
    bool dirty_ = true;
};

}  // namespace engine
