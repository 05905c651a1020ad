#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Scene;

/// The objects of each name and tag and the components of each class, kept as they are made,
/// renamed, retagged and freed, so that a search by name, tag or component type visits the few
/// objects that can match instead of the whole tree (a town holds thousands of objects; a headless frame has a
/// few dozen microseconds). Searches answer exactly as a walk of the loaded scenes in tree
/// order would: live objects, active all the way up, in the active scene, then the kept-alive
/// one.
class LookupIndex {
public:
    /// Notes an object's tag change ("Untagged" is not kept: searches for it walk the tree).
    static void Retag(GameObject* object, const std::string& from, const std::string& to);
    /// Notes an object under its name, and takes it out again (before a rename or when freed).
    static void AddNamed(GameObject* object);
    static void RemoveNamed(GameObject* object);
    /// Notes a component of a class that AddComponent numbered; others are not kept.
    static void Add(Component* component);
    static void Remove(Component* component);

    /// The active objects with the tag, in tree order; false when the index does not keep the
    /// tag or holds too many of them to beat a walk.
    static bool Tagged(std::string_view tag, bool firstOnly, std::vector<GameObject*>& found);
    /// The objects of `scenes` with the name, inactive ones too, in tree order; false when there
    /// are too many to beat a walk.
    static bool Named(std::string_view name, const std::vector<Scene*>& scenes, std::vector<GameObject*>& found);
    /// The active objects holding a component that `is` accepts, in tree order; `verdicts`
    /// remembers per class number whether `is` accepts that class (-1 unknown). False when
    /// there are too many to beat a walk.
    static bool Holding(bool (*is)(const Component*), std::vector<signed char>& verdicts, std::vector<GameObject*>& found);

    /// A fresh class number, from 1.
    static int NewClassId();

private:
    /// Keeps the candidates a walk of `scenes` would reach (skipping inactive subtrees unless
    /// `includeInactive`), in tree order (only the first when `firstOnly`); false when there are
    /// too many.
    static bool InTreeOrder(const std::vector<GameObject*>& candidates, const std::vector<Scene*>& scenes,
                            bool includeInactive, bool firstOnly, std::vector<GameObject*>& found);
};

}  // namespace engine
