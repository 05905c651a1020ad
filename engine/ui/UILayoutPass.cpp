/*
 * Keeps a registry of size fitters and layout groups and runs them in tree order when something
 * has changed. Add and Remove raise dirty_, while other interface changes show up as a new
 * HierarchyRevision; Apply compares both before doing any work. Each run sorts the live items by
 * their depth, fits sizes from the leaves up and then arranges children from the root down.
 */
#include "engine/ui/UILayoutPass.h"

#include <algorithm>
#include <utility>

#include "engine/core/HierarchyRevision.h"
#include "engine/core/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {
namespace {

int Depth(const Component* c) {
    int depth = 0;
    for (const Transform* t = c->transform(); t; t = t->parent()) ++depth;
    return depth;
}

template <class T>
void AddTo(std::vector<Ref<T>>& list, T* item, bool& dirty) {
    // Registering an item twice is harmless: it keeps its first place and does not force another
    // run.
    for (const auto& r : list)
        if (r.Get() == item) return;
    list.emplace_back(item);
    dirty = true;
}

template <class T>
void RemoveFrom(std::vector<Ref<T>>& list, T* item, bool& dirty) {
    // Also drops references whose object has died, so the lists don't grow with stale entries.
    std::erase_if(list, [&](const Ref<T>& r) { return !r || r.Get() == item; });
    dirty = true;
}

/// The live items of a list by depth, deepest first when `deepestFirst`.
template <class T>
std::vector<T*> ByDepth(const std::vector<Ref<T>>& list, bool deepestFirst) {
    std::vector<std::pair<int, T*>> ordered;
    for (const auto& r : list)
        if (T* item = r.Get(); item && item->isActiveAndEnabled()) ordered.emplace_back(Depth(item), item);
    // Stable, so items at equal depth run in the order they were registered.
    std::stable_sort(ordered.begin(), ordered.end(), [&](const auto& a, const auto& b) {
        return deepestFirst ? a.first > b.first : a.first < b.first;
    });
    std::vector<T*> items;
    for (const auto& [depth, item] : ordered) items.push_back(item);
    return items;
}

}  // namespace

void UILayoutPass::Add(LayoutGroup* group) { AddTo(groups_, group, dirty_); }
void UILayoutPass::Remove(LayoutGroup* group) { RemoveFrom(groups_, group, dirty_); }
void UILayoutPass::Add(ContentSizeFitter* fitter) { AddTo(fitters_, fitter, dirty_); }
void UILayoutPass::Remove(ContentSizeFitter* fitter) { RemoveFrom(fitters_, fitter, dirty_); }

void UILayoutPass::Apply(bool always) {
    if (!always && !dirty_ && appliedRevision_ == HierarchyRevision::Current()) return;
    if (!groups_.empty() || !fitters_.empty()) {
        for (ContentSizeFitter* fitter : ByDepth(fitters_, true)) fitter->Fit();
        // Sorted again after the fitters have finished, and groups arrange using the sizes those
        // fitters just set.
        for (LayoutGroup* group : ByDepth(groups_, false)) group->Arrange();
    }
    dirty_ = false;
    // Read after the run, not before, so that revisions bumped by Fit and Arrange themselves count
    // as applied and don't trigger another pass next time.
    appliedRevision_ = HierarchyRevision::Current();
}

}  // namespace engine
