/*
 * Keeps a program-wide list of enabled markers for the navigation HUD to query. Enabling appends a
 * marker and disabling removes it, while references that have become empty are dropped along the
 * way.
 */
#include "engine/ui/NavigationMarker.h"

#include <algorithm>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
// A function-local static is built on first use, so it exists whenever a marker first registers.
std::vector<Ref<NavigationMarker>>& Registry() {
    static std::vector<Ref<NavigationMarker>> markers;
    return markers;
}
void Prune() {
    auto& r = Registry();
    r.erase(std::remove_if(r.begin(), r.end(), [](const Ref<NavigationMarker>& m) { return !m; }), r.end());
}
}  // namespace

Vector3 NavigationMarker::WorldPosition() const { return transform()->position(); }

std::vector<NavigationMarker*> NavigationMarker::All() {
    Prune();
    std::vector<NavigationMarker*> list;
    for (auto& m : Registry())
        if (m->isActiveAndEnabled()) list.push_back(m.Get());
    return list;
}

void NavigationMarker::OnEnable() {
    Prune();
    // A marker already listed keeps its place and is not added twice.
    for (auto& m : Registry())
        if (m.Get() == this) return;
    Registry().emplace_back(this);
}

void NavigationMarker::OnDisable() {
    auto& r = Registry();
    r.erase(std::remove_if(r.begin(), r.end(), [&](const Ref<NavigationMarker>& m) { return !m || m.Get() == this; }),
            r.end());
}

}  // namespace engine
