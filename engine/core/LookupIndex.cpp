/*
 * Keeps three tables, by tag, by name and by class number, and answers searches from them. Each
 * search picks a candidate list, then InTreeOrder drops those a scene walk wouldn't reach and
 * sorts the rest by position. A false result means the index gives no answer, while true with an
 * empty `found` is a definite no match. The tables hold raw pointers, so an object must leave them
 * under the same name and tag it entered with.
 */
#include "engine/core/LookupIndex.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

namespace {

/// Past this many candidates, sorting them by tree position costs about what a walk does.
constexpr std::size_t kMostCandidates = 256;

// The transparent hash and std::equal_to<> let find take a string_view without building a
// std::string first.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

struct IndexState {
    std::unordered_map<std::string, std::vector<GameObject*>, TextHash, std::equal_to<>> tagged;
    std::unordered_map<std::string, std::vector<GameObject*>, TextHash, std::equal_to<>> named;
    /// Per class number, its live components.
    std::vector<std::vector<Component*>> byClass{1};
};

/// Never destroyed: objects freed at exit still leave it.
IndexState& I() {
    static auto* state = new IndexState;
    return *state;
}

constexpr std::string_view kUntagged = "Untagged";

}  // namespace

void LookupIndex::Retag(GameObject* object, const std::string& from, const std::string& to) {
    if (from == to) return;
    auto& tagged = I().tagged;
    if (from != kUntagged)
        if (auto it = tagged.find(from); it != tagged.end()) {
            std::erase(it->second, object);
            if (it->second.empty()) tagged.erase(it);
        }
    if (to != kUntagged) tagged[to].push_back(object);
}

void LookupIndex::AddNamed(GameObject* object) { I().named[object->name_].push_back(object); }

// Reads the current name_, so it must run before that changes; afterwards it would search the
// wrong bucket and leave the pointer behind.
void LookupIndex::RemoveNamed(GameObject* object) {
    auto& named = I().named;
    auto it = named.find(object->name_);
    if (it == named.end()) return;
    std::erase(it->second, object);
    if (it->second.empty()) named.erase(it);
}

void LookupIndex::Add(Component* component) {
    if (component->classId_ <= 0) return;
    auto& byClass = I().byClass;
    auto& list = byClass[component->classId_];
    component->classSlot_ = static_cast<int>(list.size());
    list.push_back(component);
}

// Removes in constant time by moving the last component into the gap: taking A out of [A, B, C]
// leaves [C, B], with C's slot now 0. If the component is itself the last, the slot update writes
// to it too, so the -1 has to come after. That -1 also makes a second call do nothing.
void LookupIndex::Remove(Component* component) {
    if (component->classSlot_ < 0) return;
    auto& list = I().byClass[component->classId_];
    Component* last = list.back();
    list[component->classSlot_] = last;
    last->classSlot_ = component->classSlot_;
    list.pop_back();
    component->classSlot_ = -1;
}

// The table starts with one unused list at index 0, so the first number is 1 and Add can treat 0
// as not numbered.
int LookupIndex::NewClassId() {
    auto& byClass = I().byClass;
    byClass.emplace_back();
    return static_cast<int>(byClass.size()) - 1;
}

bool LookupIndex::Tagged(std::string_view tag, bool firstOnly, std::vector<GameObject*>& found) {
    if (tag == kUntagged) return false;
    static const std::vector<GameObject*> none;
    auto it = I().tagged.find(tag);
    return InTreeOrder(it == I().tagged.end() ? none : it->second, SceneManager::LoadedScenes(), false, firstOnly, found);
}

bool LookupIndex::Named(std::string_view name, const std::vector<Scene*>& scenes, std::vector<GameObject*>& found) {
    static const std::vector<GameObject*> none;
    auto it = I().named.find(name);
    return InTreeOrder(it == I().named.end() ? none : it->second, scenes, true, false, found);
}

bool LookupIndex::Holding(bool (*is)(const Component*), std::vector<signed char>& verdicts, std::vector<GameObject*>& found) {
    const auto& byClass = I().byClass;
    // Verdicts from earlier calls stay; classes numbered since then get -1 and are tested once
    // they have a member.
    verdicts.resize(byClass.size(), -1);
    std::vector<GameObject*> candidates;
    for (std::size_t id = 1; id < byClass.size(); ++id) {
        const auto& list = byClass[id];
        if (list.empty()) continue;
        // One class derives from another or it does not: one cast answers for all its members.
        if (verdicts[id] < 0) verdicts[id] = is(list.front()) ? 1 : 0;
        if (!verdicts[id]) continue;
        // Counted before duplicates are removed: 200 candidates plus a list of 57 makes 257 and
        // gives up.
        if (candidates.size() + list.size() > kMostCandidates) return false;
        for (Component* c : list)
            if (c->gameObject_) candidates.push_back(c->gameObject_);
    }
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    return InTreeOrder(candidates, SceneManager::LoadedScenes(), false, false, found);
}

bool LookupIndex::InTreeOrder(const std::vector<GameObject*>& candidates, const std::vector<Scene*>& scenes,
                              bool includeInactive, bool firstOnly, std::vector<GameObject*>& found) {
    found.clear();
    if (candidates.size() > kMostCandidates) return false;
    // Where each stands in a walk: scene, root, then the child index at each level down.
    std::vector<std::pair<std::vector<int>, GameObject*>> keyed;
    // Climbs from the object to its root, noting an index at each level, then reverses: child 1 of
    // root 2 in scene 0 is gathered as 1, 2, 0 and compared as 0, 2, 1. A climb that breaks off,
    // at a destroyed or inactive ancestor or a scene not in `scenes`, leaves `reached` false and
    // drops the candidate.
    for (GameObject* object : candidates) {
        std::vector<int> key;
        bool reached = false;
        for (const GameObject* at = object; at; ) {
            if (at->IsDestroyed() || (!includeInactive && !at->activeInHierarchy())) break;
            const GameObject* parent = at->ParentObject();
            if (parent) {
                const auto& children = parent->transform_->children_;
                auto it = std::find_if(children.begin(), children.end(), [&](const auto& c) { return c.get() == at; });
                if (it == children.end()) break;
                key.push_back(static_cast<int>(it - children.begin()));
            } else {
                auto scene = std::find(scenes.begin(), scenes.end(), at->scene_);
                if (scene == scenes.end()) break;
                const auto& roots = at->scene_->roots_;
                auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == at; });
                if (it == roots.end()) break;
                key.push_back(static_cast<int>(it - roots.begin()));
                key.push_back(static_cast<int>(scene - scenes.begin()));
                reached = true;
            }
            at = parent;
        }
        if (!reached) continue;
        std::reverse(key.begin(), key.end());
        keyed.emplace_back(std::move(key), object);
    }
    // One result needs only the smallest key, so a linear pass replaces the sort.
    if (firstOnly && !keyed.empty()) {
        found.push_back(std::min_element(keyed.begin(), keyed.end())->second);
        return true;
    }
    // A shorter key that is the start of a longer one is an ancestor: it comes first.
    std::sort(keyed.begin(), keyed.end());
    for (auto& [key, object] : keyed) found.push_back(object);
    return true;
}

}  // namespace engine
