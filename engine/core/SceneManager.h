#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Scene;

/// A scene of the build list: a name and the function that builds its objects.
struct SceneDefinition {
    std::string name;
    std::function<void()> build;
};

/// The progress of an asynchronous scene load.
class AsyncOperation {
public:
    /// 0 to 0.9 while loading, held at 0.9 while activation is held back, 1 when done.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    /// When false, the load stops at 0.9 and the old scene stays until it is set true.
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    int sceneIndex_ = 0;
    int framesLoaded_ = 0;
    float progress_ = 0.0f;
    bool done_ = false;
};

/// The build list, the active scene and loading. Objects marked kept-alive move to a scene of
/// their own that is never unloaded; everything else goes with its scene.
class SceneManager {
public:
    static void AddToBuildList(std::string name, std::function<void()> build);
    static void ClearBuildList();
    static int sceneCountInBuildSettings();
    static int BuildIndexOf(const std::string& name);
    /// A scene reachable by name only, outside the build list (test scenes), so build indexes
    /// and the scene count stay those of the game. Its build index is -1; a second one of the
    /// same name replaces the first.
    static void AddNamedScene(std::string name, std::function<void()> build);
    /// Whether a scene of that name is in the build list or among the named scenes.
    static bool HasScene(const std::string& name);

    static Scene* GetActiveScene();
    /// Replaces the active scene at once. An index outside the build list is refused with an
    /// error line.
    static void LoadScene(int buildIndex);
    /// Replaces the active scene at once with the scene of that name, from the build list or
    /// else the named scenes. An unknown name is refused with an error line and gives false.
    static bool LoadScene(const std::string& name);
    /// Starts a background load; the scene switches at the end of a later frame (null and an
    /// error line for an index outside the build list).
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    /// Keeps a root object (its whole tree) alive across scene loads.
    static void DontDestroyOnLoad(GameObject* object);
    /// The scene of kept-alive objects.
    static Scene* PersistentScene();
    /// The scene of templates: never live, only copied from.
    static Scene* TemplateScene();
    /// The active scene and the persistent scene, in that order.
    static std::vector<Scene*> LoadedScenes();

    /// Advances background loads; the frame loop calls it once a frame.
    static void ProcessLoads();
    /// Frees the scenes unloaded during the frame (after their objects were freed).
    static void ReleaseUnloaded();
    /// Destroys every scene and forgets pending loads (tests start from here).
    static void Reset();

    /// Frames a background load takes to reach 0.9.
    static constexpr int kLoadFrames = 6;

private:
    /// Unloads the active scene and builds `definition` in its place.
    static void ActivateScene(const SceneDefinition& definition, int buildIndex);
};

}  // namespace engine
