/*
 * Compares the engine's searches by name path, tag and type with plain walks over the loaded
 * scenes while the tree is changed at random. The Walk functions give the reference answers and
 * ExpectSameAsWalk sets them against the searches, order included. The test makes 600 random
 * changes from a fixed seed and compares both in mid-frame and at the end, so an index that is
 * brought up to date too late is caught as well.
 */
#include <random>
#include <string>
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/script/ScriptControls.h"
#include "support/EngineTest.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

struct Marker : Component {};
// A search for Marker must find these as well, while one for SubMarker must leave plain Markers
// out.
struct SubMarker : Marker {};
struct Other : Component {};

/// What a walk of the loaded scenes finds, in tree order: the answer the index must give.
std::vector<GameObject*> WalkTagged(const std::string& tag) {
    std::vector<GameObject*> found;
    for (Scene* scene : SceneManager::LoadedScenes())
        for (GameObject* root : scene->GetRootGameObjects())
            root->Visit([&](GameObject* go) {
                if (go->CompareTag(tag)) found.push_back(go);
                // True goes on with the walk; the false after it leaves out inactive objects.
                return true;
            }, false);
    return found;
}

/// Objects, inactive ones too, whose name ends the path and whose ancestors carry its parts.
std::vector<GameObject*> WalkNamed(const std::string& path) {
    std::vector<GameObject*> found;
    for (Scene* scene : SceneManager::LoadedScenes())
        for (GameObject* root : scene->GetRootGameObjects())
            root->Visit([&](GameObject* go) {
                // A match must begin at a whole name: "Made" fits a root "Made" by equality and
                // "Pattern/Made" by the slash, but not "HandMade".
                if (ScriptControls::PathOf(go).ends_with(path) &&
                    (ScriptControls::PathOf(go) == path || ScriptControls::PathOf(go).ends_with("/" + path)))
                    found.push_back(go);
                return true;
            });
    return found;
}

template <class T> std::vector<T*> WalkComponents() {
    std::vector<T*> found;
    for (Scene* scene : SceneManager::LoadedScenes())
        for (GameObject* root : scene->GetRootGameObjects())
            root->Visit([&](GameObject* go) {
                for (T* t : go->GetComponents<T>()) found.push_back(t);
                return true;
            }, false);
    return found;
}

// An empty list gives null, which is what a search for one object must return when there is none.
template <class T> T* FirstOf(const std::vector<T*>& list) { return list.empty() ? nullptr : list.front(); }

class LookupIndexTest : public EngineTest {
protected:
    /// Every search by tag and by type answers as the walk does.
    void ExpectSameAsWalk(const std::string& when) {
        SCOPED_TRACE(when);
        for (const char* tag : {"Red", "Blue"}) {
            EXPECT_EQ(GameObject::FindGameObjectsWithTag(tag), WalkTagged(tag)) << tag;
            EXPECT_EQ(GameObject::FindWithTag(tag), FirstOf(WalkTagged(tag))) << tag;
        }
        for (const char* path : {"Made", "Renamed", "Made/Inner", "Pattern(Clone)/Inner"})
            EXPECT_EQ(ScriptControls::FindAll(path), WalkNamed(path)) << path;
        EXPECT_EQ(FindObjectsOfType<Marker>(), WalkComponents<Marker>());
        EXPECT_EQ(FindObjectOfType<Marker>(), FirstOf(WalkComponents<Marker>()));
        EXPECT_EQ(FindObjectsOfType<SubMarker>(), WalkComponents<SubMarker>());
        EXPECT_EQ(FindObjectOfType<Other>(), FirstOf(WalkComponents<Other>()));
    }
};

TEST_F(LookupIndexTest, SearchesByNameTagAndTypeAnswerAsAWalkThroughEveryChangeOfTheTree) {
    Scene templates("Templates", -1, false);
    GameObject* pattern = nullptr;
    {
        Scene::CreationScope scope(&templates);
        pattern = GameObject::Create("Pattern");
        // Tags and a SubMarker on the pattern mean that one Instantiate brings several things to
        // be found into the tree at once.
        pattern->SetTag("Red");
        pattern->AddComponent<SubMarker>();
        GameObject::Create("Inner", pattern->transform())->SetTag("Blue");
    }
    // The fixed seed repeats the same run, so a failure at some step can be reached again.
    std::mt19937 dice(7);
    // Gives 0 to n - 1, so "!roll(3)" is true about once in three. n must not be 0; live()
    // therefore checks for an empty list first.
    auto roll = [&](int n) { return static_cast<int>(dice() % static_cast<unsigned>(n)); };
    // Held by Ref: a destroyed object's memory goes at the end of the frame.
    std::vector<Ref<GameObject>> objects;
    auto live = [&]() -> GameObject* {
        // Destroyed objects are dropped before the draw, so the result is a living object, perhaps
        // an inactive one, or null.
        std::erase_if(objects, [](const Ref<GameObject>& go) { return !go; });
        return objects.empty() ? nullptr : objects[roll(static_cast<int>(objects.size()))].Get();
    };
    const char* tags[] = {"Red", "Blue", "Untagged"};
    for (int step = 0; step < 600; ++step) {
        GameObject* some = live();
        switch (roll(9)) {
            case 0:
            case 1: {
                GameObject* made = GameObject::Create("Made", some && roll(3) ? some->transform() : nullptr);
                made->SetTag(tags[roll(3)]);
                if (roll(2)) made->AddComponent<Marker>();
                if (!roll(3)) made->AddComponent<Other>();
                objects.push_back(made);
                break;
            }
            case 2:
                if (some) some->SetTag(tags[roll(3)]);
                if (some && !roll(4)) some->SetName(roll(2) ? "Renamed" : "Inner");
                break;
            case 3:
                if (some) some->SetActive(!some->activeSelf());
                break;
            case 4:
                if (GameObject* to = live(); some && to) {
                    bool inside = false;
                    // Climbs from the new parent to the root, starting with the new parent itself.
                    // Meeting the moved object on the way, or drawing the same object twice, would
                    // make the tree a loop, so the move is left out.
                    for (Transform* t = to->transform(); t; t = t->parent()) inside = inside || t == some->transform();
                    if (!inside) some->transform()->SetParent(roll(4) ? to->transform() : nullptr);
                }
                break;
            case 5:
                if (some && !roll(3)) Destroy(some);
                break;
            case 6:
                if (some)
                    if (auto* marker = some->GetComponent<Marker>()) Destroy(marker);
                break;
            case 7:
                // The new parent may be the very object that is copied, or one that lies inside a
                // copied tree.
                objects.push_back(Instantiate(roll(2) || !some ? pattern : some, some && roll(2) ? some->transform() : nullptr));
                break;
            case 8:
                if (some && !some->transform()->parent() && !roll(4)) SceneManager::DontDestroyOnLoad(some);
                break;
        }
        // Comparing at each 7th step and ending a frame at each 5th keeps the two out of step: at
        // step 7 the changes of steps 6 and 7 have seen no frame end yet, and the searches must
        // already know them.
        if (step % 7 == 0) ExpectSameAsWalk("step " + std::to_string(step) + ", mid-frame");
        if (step % 5 == 0) Frames(1);
    }
    ExpectSameAsWalk("at the end");
}

}  // namespace
