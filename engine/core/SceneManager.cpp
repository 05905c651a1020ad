/*
 * Switches, builds and keeps scenes. Both LoadScene forms switch at once through ActivateScene,
 * while LoadSceneAsync queues an operation that ProcessLoads advances and finally activates the
 * same way. One SceneState owns the scenes: the active one, the persistent and template ones made
 * on first use, and the unloaded ones waiting for ReleaseUnloaded.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyRevision.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

struct SceneState {
    std::vector<SceneDefinition> buildList;
    std::vector<SceneDefinition> named;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    std::unique_ptr<Scene> templates;
    std::vector<std::shared_ptr<AsyncOperation>> loads;
    /// Unloaded scenes wait for the frame end, like the objects they held.
    std::vector<std::unique_ptr<Scene>> unloaded;
};

SceneState& S() {
    static SceneState state;
    return state;
}

// With 3 scenes, 0 to 2 pass, while -1 and 3 do not.
bool ValidIndex(int index) { return index >= 0 && index < static_cast<int>(S().buildList.size()); }

void RefuseIndex(int index) {
    Log::Error("Scene with build index " + std::to_string(index) + " is not in the build list (" +
               std::to_string(S().buildList.size()) + " scenes)");
}

}  // namespace

// The order matters: NotifySceneUnloading runs before the old objects are destroyed, and the new
// scene becomes active before its build runs, so GetActiveScene inside the build already gives the
// new one.
void SceneManager::ActivateScene(const SceneDefinition& definition, int buildIndex) {
    SceneState& s = S();
    if (s.active) {
        Engine::NotifySceneUnloading(*s.active);
        s.active->DestroyAll();
    }
    // The old objects are already gone for the game; their memory waits for the frame end.
    // Copied first: the build may change the lists the definition lives in.
    const SceneDefinition chosen = definition;
    auto scene = std::make_unique<Scene>(chosen.name, buildIndex, true);
    Scene* raw = scene.get();
    std::unique_ptr<Scene> old = std::move(s.active);
    s.active = std::move(scene);
    raw->building_ = true;
    {
        Scene::CreationScope scope(raw);
        if (chosen.build) chosen.build();
    }
    raw->building_ = false;
    // The whole scene is built before the first root is awakened, so start-up code can find
    // objects whatever order the build made them in.
    for (GameObject* root : raw->GetRootGameObjects()) Lifecycle::Awaken(root);
    // Destroyed objects still hold a plain pointer to their scene, so it has to outlive them.
    if (old) s.unloaded.push_back(std::move(old));
}

void SceneManager::AddToBuildList(std::string name, std::function<void()> build) {
    S().buildList.push_back({std::move(name), std::move(build)});
}

void SceneManager::AddNamedScene(std::string name, std::function<void()> build) {
    auto& named = S().named;
    auto it = std::find_if(named.begin(), named.end(), [&](const SceneDefinition& d) { return d.name == name; });
    if (it != named.end()) named.erase(it);
    named.push_back({std::move(name), std::move(build)});
}

bool SceneManager::HasScene(const std::string& name) {
    if (BuildIndexOf(name) >= 0) return true;
    auto& named = S().named;
    return std::any_of(named.begin(), named.end(), [&](const SceneDefinition& d) { return d.name == name; });
}

void SceneManager::ClearBuildList() { S().buildList.clear(); }
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(S().buildList.size()); }

// Adding to the build list doesn't check for duplicate names; the first match wins, and a later
// twin can be loaded only by index.
int SceneManager::BuildIndexOf(const std::string& name) {
    auto& list = S().buildList;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return static_cast<int>(i);
    return -1;
}

Scene* SceneManager::GetActiveScene() {
    SceneState& s = S();
    // An empty scene is made on demand, so callers get a non-null pointer even before the first
    // load.
    if (!s.active) s.active = std::make_unique<Scene>("Untitled", -1, true);
    return s.active.get();
}

Scene* SceneManager::PersistentScene() {
    SceneState& s = S();
    if (!s.persistent) s.persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1, true);
    return s.persistent.get();
}

Scene* SceneManager::TemplateScene() {
    SceneState& s = S();
    if (!s.templates) s.templates = std::make_unique<Scene>("Templates", -1, false);
    return s.templates.get();
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    std::vector<Scene*> scenes{GetActiveScene()};
    // Tests the field instead of calling PersistentScene(), which would create the scene just by
    // asking.
    if (S().persistent) scenes.push_back(S().persistent.get());
    return scenes;
}

void SceneManager::LoadScene(int buildIndex) {
    if (!ValidIndex(buildIndex)) return RefuseIndex(buildIndex);
    ActivateScene(S().buildList[buildIndex], buildIndex);
}

bool SceneManager::LoadScene(const std::string& name) {
    if (const int index = BuildIndexOf(name); index >= 0) {
        LoadScene(index);
        return true;
    }
    for (const SceneDefinition& d : S().named)
        if (d.name == name) {
            ActivateScene(d, -1);
            // Leaves the loop at once, as the build may have changed the list being walked.
            return true;
        }
    Log::Error("No scene named \"" + name + "\" in the build list or among the named scenes");
    return false;
}

// The queue shares ownership, so the load goes on even if the caller drops the returned pointer.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    if (!ValidIndex(buildIndex)) {
        RefuseIndex(buildIndex);
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->sceneIndex_ = buildIndex;
    S().loads.push_back(op);
    return op;
}

// With kLoadFrames at 6, an operation reads 0.15 after its first call, 0.75 after the fifth and
// 0.9 after the sixth; the seventh activates it at the earliest. One held back by
// allowSceneActivation also holds back those queued behind it.
void SceneManager::ProcessLoads() {
    auto& loads = S().loads;
    if (loads.empty()) return;
    // One load at a time, in the order they were asked for.
    std::shared_ptr<AsyncOperation> op = loads.front();
    if (op->framesLoaded_ < kLoadFrames) {
        ++op->framesLoaded_;
        // Exactly 0.9 once loaded: callers wait for "progress >= 0.9", and the product
        // rounds just below it.
        op->progress_ = op->framesLoaded_ == kLoadFrames ? 0.9f : 0.9f * static_cast<float>(op->framesLoaded_) / kLoadFrames;
        return;
    }
    if (!op->allowSceneActivation) return;
    loads.erase(loads.begin());
    ActivateScene(S().buildList[op->sceneIndex_], op->sceneIndex_);
    // Set after the switch, so code run by the build still reads 0.9 and not done.
    op->progress_ = 1.0f;
    op->done_ = true;
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!object || object->IsDestroyed()) return;
    Transform* t = object->transform();
    if (t->parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects; '" + object->name() + "' is not one");
        return;
    }
    Scene* from = object->scene();
    Scene* to = PersistentScene();
    if (from == to) return;
    auto& roots = from->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == object; });
    if (it == roots.end()) return;
    std::unique_ptr<GameObject> owned = std::move(*it);
    roots.erase(it);
    // The whole tree needs the new scene: SetParent compares scenes, and a parentless transform
    // finds its owning list through scene().
    object->Visit([&](GameObject* go) {
        go->scene_ = to;
        return true;
    });
    to->roots_.push_back(std::move(owned));
    HierarchyRevision::BumpFor(object);
}

void SceneManager::ReleaseUnloaded() { S().unloaded.clear(); }

// The build list and named scenes go too, so they have to be added again before a scene can be
// loaded.
void SceneManager::Reset() {
    SceneState& s = S();
    s.loads.clear();
    s.unloaded.clear();
    s.active.reset();
    s.persistent.reset();
    s.templates.reset();
    s.buildList.clear();
    s.named.clear();
}

}  // namespace engine
