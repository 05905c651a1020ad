#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;

/// Per-scene state that an engine system keeps beside the objects (the physics world).
class SceneExtension {
public:
    virtual ~SceneExtension() = default;
};

/// A set of root objects. Live scenes run the lifecycle; the template scene holds object
/// trees that are only ever copied.
class Scene {
public:
    Scene(std::string name, int buildIndex, bool live);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    /// Destroys every object left in the scene.
    ~Scene();

    const std::string& name() const { return name_; }
    /// Index in the build list; -1 for scenes made outside it.
    int buildIndex() const { return buildIndex_; }
    bool IsLive() const { return live_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(roots_.size()); }

    /// The extension of type T, made on first use.
    template <class T> T& Extension() {
        auto& slot = extensions_[typeid(T)];
        if (!slot) slot = std::make_unique<T>();
        return static_cast<T&>(*slot);
    }
    template <class T> T* FindExtension() const {
        auto it = extensions_.find(typeid(T));
        return it == extensions_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    /// Destroys every root object.
    void DestroyAll();

    /// While one lives, new objects go into `scene` (a scene builder, a template builder).
    class CreationScope {
    public:
        explicit CreationScope(Scene* scene);
        ~CreationScope();
        CreationScope(const CreationScope&) = delete;
        CreationScope& operator=(const CreationScope&) = delete;

    private:
        Scene* previous_;
    };
    /// The scene new objects go into now.
    static Scene* CreationTarget();

private:
    friend class GameObject;
    friend class Transform;
    friend class Lifecycle;
    friend class Instantiator;
    friend class SceneManager;
    friend class LookupIndex;

    std::string name_;
    int buildIndex_;
    bool live_;
    /// While a builder runs, Awake and OnEnable wait until it returns (so fields set after
    /// AddComponent are in place, as in a loaded scene).
    bool building_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::unordered_map<std::type_index, std::unique_ptr<SceneExtension>> extensions_;
};

}  // namespace engine
