/*
 * Drives scene loading through SceneManager and checks what survives a change, which singleton
 * instance is found, and how loads by index, by name and over several frames behave. The fixture
 * registers two scenes, and BuildScene fills each with objects that carry the scene's index, so a
 * test can tell which scene an object came from. Tests then load, look things up, and read the
 * active scene or the number of errors in log.
 */
#include <functional>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/core/Scene.h"
#include "engine/core/Singleton.h"
#include "support/EngineTest.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// The -1 keeps a Director that BuildScene did not fill in from passing for one of scene 0 or 1.
struct Director : Singleton<Director> {
    int scene = -1;
};

// Holds no state: only the kept object has this type, so finding one shows that the object
// survived.
struct Loader : Component {};

// BuildScene(1) makes "Director1", whose Director has scene 1, and "Prop1".
void BuildScene(int index) {
    GameObject::Create("Director" + std::to_string(index))->AddComponent<Director>()->scene = index;
    GameObject::Create("Prop" + std::to_string(index));
}

class SceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The order of these calls gives the build index, Menu 0 and Town 1, and the tests rely on
        // it.
        SceneManager::AddToBuildList("Menu", [] { BuildScene(0); });
        SceneManager::AddToBuildList("Town", [] { BuildScene(1); });
    }
};

}  // namespace

TEST_F(SceneTest, ASceneChangeDestroysAllButKeptObjectsAndSingletonsFindTheNewInstance) {
    SceneManager::LoadScene(0);
    GameObject* loader = GameObject::Create("Loader");
    loader->AddComponent<Loader>();
    SceneManager::DontDestroyOnLoad(loader);
    // A Ref and not a raw pointer, because the load below destroys the object and the Ref must
    // then read as false.
    Ref<GameObject> prop(GameObject::Find("Prop0"));
    ASSERT_EQ(Director::Instance()->scene, 0);

    SceneManager::LoadScene(1);
    // No frame has run since the call, so LoadScene must have destroyed the old objects and built
    // the new ones by the time it returns.
    EXPECT_FALSE(prop);
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Town");
    ASSERT_NE(Director::Instance(), nullptr);
    // Instance was already asked for in scene 0, so this fails if that earlier answer is still
    // handed out.
    EXPECT_EQ(Director::Instance()->scene, 1);
    EXPECT_NE(FindObjectOfType<Loader>(), nullptr) << "kept objects survive";
    // A frame later the kept object must still be there, which would show a destruction put off to
    // the end of the frame.
    Frames(1);
    EXPECT_NE(FindObjectOfType<Loader>(), nullptr);
}

TEST_F(SceneTest, SingletonIsEmptyWhenNoInstanceIsActive) {
    EXPECT_EQ(Director::Instance(), nullptr);
    GameObject* go = GameObject::Create("D");
    go->AddComponent<Director>();
    // The component still exists here; Instance has to pass over it because its object is
    // inactive.
    go->SetActive(false);
    EXPECT_EQ(Director::Instance(), nullptr);
}

TEST_F(SceneTest, ASingletonThatWasMissingIsFoundOnceTheTreeGivesIt) {
    // A search that found none is remembered; each way a manager can appear must end that.
    struct Row {
        const char* name;
        // After prepare there must be no active Director; arrive then makes one available.
        std::function<void(GameObject* parent, GameObject* holder)> prepare, arrive;
    };
    auto nothing = [](GameObject*, GameObject*) {};
    const Row rows[] = {
        {"added to an active object", nothing,
         [](GameObject*, GameObject* holder) { holder->AddComponent<Director>(); }},
        {"its object activated",
         [](GameObject*, GameObject* holder) {
             holder->AddComponent<Director>();
             holder->SetActive(false);
         },
         [](GameObject*, GameObject* holder) { holder->SetActive(true); }},
        {"its parent activated",
         [](GameObject* parent, GameObject* holder) {
             holder->AddComponent<Director>();
             parent->SetActive(false);
         },
         [](GameObject* parent, GameObject*) { parent->SetActive(true); }},
        {"a scene that has one loaded", nothing, [](GameObject*, GameObject*) { SceneManager::LoadScene(1); }},
    };
    for (const Row& row : rows) {
        // Loading Menu clears away the objects of the row before, but brings a Director of its
        // own, which has to go as well. No frame runs before the lookups, so a destroyed Director
        // must stop being found at once.
        SceneManager::LoadScene(0);
        for (Director* d : FindObjectsOfType<Director>()) Destroy(d);
        GameObject* parent = GameObject::Create("Parent");
        GameObject* holder = GameObject::Create("Holder");
        holder->transform()->SetParent(parent->transform());
        row.prepare(parent, holder);
        // The first lookup records the miss and the second is answered while it stands, so arrive
        // is tested against a remembered miss.
        ASSERT_EQ(Director::Instance(), nullptr) << row.name;
        ASSERT_EQ(Director::Instance(), nullptr) << row.name << ", asked again";
        row.arrive(parent, holder);
        EXPECT_NE(Director::Instance(), nullptr) << row.name;
    }
}

TEST_F(SceneTest, AsyncLoadReportsProgressAndWaitsForActivation) {
    SceneManager::LoadScene(0);
    auto op = SceneManager::LoadSceneAsync(1);
    ASSERT_TRUE(op);
    // Set before any frame runs, so the load can't switch scenes while its progress is being
    // watched.
    op->allowSceneActivation = false;
    float last = op->progress();
    // Counts the frames in which progress grew: a single jump to 0.9 would give 1 and fail the
    // check for 3.
    int rises = 0;
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        if (op->progress() > last) ++rises;
        last = op->progress();
    }
    EXPECT_GE(rises, 3) << "progress moves over several frames";
    // Exactly, since waiting code compares with 0.9.
    EXPECT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 0);

    op->allowSceneActivation = true;
    // One frame is enough, since the loading is done and only the switch was held back.
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 1);
}

TEST_F(SceneTest, AnIndexOutsideTheBuildListIsRefused) {
    SceneManager::LoadScene(0);
    // With two scenes registered, 2 is the first index past the end and -1 the last before the
    // start. Each refusal logs one error, hence the count of 2.
    SceneManager::LoadScene(2);
    EXPECT_EQ(SceneManager::LoadSceneAsync(-1), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(SceneTest, ARoutineOnAKeptObjectRunsAcrossTheSceneChangeItCauses) {
    // The routine waits first for the load and then for a delay, so finished turns true only if it
    // is resumed after the scene has changed.
    struct KeptLoader : Component {
        bool finished = false;
        Routine Load() {
            auto op = SceneManager::LoadSceneAsync(1);
            while (!op->isDone()) co_await NextFrame();
            co_await WaitRealSeconds(0.1f);
            finished = true;
        }
    };
    SceneManager::LoadScene(0);
    GameObject* go = GameObject::Create("Loader");
    // Without this the load would destroy the object that runs the routine, and loader would
    // dangle in the checks.
    SceneManager::DontDestroyOnLoad(go);
    auto* loader = go->AddComponent<KeptLoader>();
    loader->StartRoutine(loader->Load());
    Seconds(1.0f);
    EXPECT_TRUE(loader->finished);
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 1);
}

TEST_F(SceneTest, ANamedSceneLoadsByNameOutsideTheBuildList) {
    SceneManager::AddNamedScene("Lab", [] { GameObject::Create("Bench"); });
    // These are the two scenes from SetUp: a named scene is not counted and has no index, which is
    // reported as -1.
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 2);
    EXPECT_EQ(SceneManager::BuildIndexOf("Lab"), -1);
    EXPECT_TRUE(SceneManager::HasScene("Lab"));

    ASSERT_TRUE(SceneManager::LoadScene(std::string("Lab")));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Lab");
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), -1);
    EXPECT_NE(GameObject::Find("Bench"), nullptr);

    // A build-list name still gets its index; an unknown one leaves the scene as it was.
    ASSERT_TRUE(SceneManager::LoadScene(std::string("Town")));
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 1);
    EXPECT_FALSE(SceneManager::LoadScene(std::string("Nowhere")));
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}
