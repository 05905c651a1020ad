/*
 * Runs objects through creation, activation, frames and destruction and compares the order of
 * their callbacks with what is expected. Recorder and Stepper components write "label:callback"
 * lines into a journal, which a test clears once its set-up is done, so that what follows holds
 * just the effects of the step under test. Frames and Seconds advance the engine; destroyed
 * objects lose their Refs at once but their memory at the end of the frame, so the tests hold Refs
 * or outside counters for what they read later. Other tests cover look-ups, layers, resources and
 * live counts.
 */
#include <gmock/gmock.h>

#include <functional>
#include <utility>

#include "engine/core/Instantiate.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/EngineTest.h"
#include "support/Recorder.h"

using namespace engine;
using testing::ElementsAre;
using testing_support::EngineTest;
using testing_support::Recorder;

namespace {

}  // namespace

/// The journal outlives the test body: the objects are destroyed (and write to it) in TearDown.
class LifecycleTest : public EngineTest {
protected:
    // Each Recorder of a test writes to the one journal, so its lines show the order between
    // objects as well as within one.
    Recorder* AddRecorder(GameObject* go, const std::string& label) {
        return go->AddComponent<Recorder>(label, &journal);
    }
    std::vector<std::string> journal;
};

TEST_F(LifecycleTest, AddComponentAtRunTimeAwakesAtOnceAndStartsBeforeTheFirstUpdate) {
    GameObject* go = GameObject::Create("A");
    AddRecorder(go, "a");
    EXPECT_THAT(journal, ElementsAre("a:Awake", "a:OnEnable"));
    // The first frame adds Start and Update, the second just another Update.
    Frames(2);
    EXPECT_THAT(journal, ElementsAre("a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:Update"));
}

TEST_F(LifecycleTest, InstantiateAwakesTheWholeCopyOnceItExistsAndLeavesInactiveObjectsAsleep) {
    GameObject* templ;
    {
        // Objects created while the scope lives go to the template scene. The block must end
        // before the first Instantiate, or that copy would be a sleeping template too.
        Scene::CreationScope scope(SceneManager::TemplateScene());
        templ = GameObject::Create("Root");
        AddRecorder(templ, "root");
        GameObject* child = GameObject::Create("Child", templ->transform());
        AddRecorder(child, "child");
        GameObject* sleeper = GameObject::Create("Sleeper", templ->transform());
        // The copy of this child is inactive as well, so its Awake waits for the SetActive further
        // down instead of running with the others.
        sleeper->SetActive(false);
        AddRecorder(sleeper, "sleeper");
    }
    EXPECT_TRUE(journal.empty()) << "templates never run the lifecycle";

    GameObject* copy = Instantiate(templ);
    EXPECT_EQ(copy->name(), "Root(Clone)");
    EXPECT_THAT(journal, ElementsAre("root:Awake", "root:OnEnable", "child:Awake", "child:OnEnable"));

    journal.clear();
    copy->transform()->Find("Sleeper")->gameObject()->SetActive(true);
    EXPECT_THAT(journal, ElementsAre("sleeper:Awake", "sleeper:OnEnable"));

    // A copy made for the templates (a picture's model) stays one of them, asleep.
    journal.clear();
    // This scope lasts to the end of the test, so it also covers the Instantiate that follows.
    Scene::CreationScope scope(SceneManager::TemplateScene());
    GameObject* kept = Instantiate(templ);
    EXPECT_EQ(kept->scene(), SceneManager::TemplateScene());
    EXPECT_TRUE(journal.empty());
}

TEST_F(LifecycleTest, DeactivationDisablesTheSubtreeAndReactivationDoesNotAwakeAgain) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent->transform());
    AddRecorder(child, "c");
    Frames(1);
    // Drops the Awake, OnEnable, Start and first Update, which are not under test here.
    journal.clear();

    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    // A frame passes while the child is inactive; an Update in it would show between OnDisable and
    // OnEnable.
    Frames(1);
    parent->SetActive(true);
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("c:OnDisable", "c:OnEnable", "c:Update"));
}

TEST_F(LifecycleTest, ScenesBuildWithFieldsInPlaceBeforeAwake) {
    // The builder sets value after AddComponent has returned. Awake sees 7 only if it waits for
    // the builder to finish; run at once, as for a component added at run time, it would see 0.
    // The -1 tells an Awake that never ran from one that came too early.
    struct Wired : Component {
        int value = 0;
        int seenInAwake = -1;
        void Awake() override { seenInAwake = value; }
    };
    SceneManager::AddToBuildList("Wiring", [] {
        GameObject::Create("W")->AddComponent<Wired>()->value = 7;
    });
    SceneManager::LoadScene(0);
    auto* w = FindObjectOfType<Wired>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->seenInAwake, 7);
}

TEST_F(LifecycleTest, DestroyIsImmediateForTheGameButMemoryLivesToTheFrameEnd) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent->transform());
    // The raw pointer is kept beside the Ref on purpose: the Ref turns false on Destroy, while the
    // pointer shows that the memory is still there until the frame ends.
    Recorder* r = AddRecorder(child, "c");
    Ref<Recorder> ref(r);
    Ref<GameObject> childRef(child);
    Frames(1);
    journal.clear();

    Destroy(child);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(parent->transform()->childCount(), 0);
    EXPECT_THAT(journal, ElementsAre("c:OnDisable", "c:OnDestroy"));
    EXPECT_EQ(r->label, "c") << "memory stays until the frame ends";

    // The raw pointer may be passed again because no frame has ended since the first Destroy;
    // after the next Frames call it would dangle.
    Destroy(child);  // twice: nothing more happens
    EXPECT_EQ(journal.size(), 2u);
    Frames(1);
    EXPECT_EQ(journal.size(), 2u) << "no callbacks after destruction";
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
    // Held by Ref, since a raw pointer could not be asked whether its object is still there.
    Ref<GameObject> go(GameObject::Create("Later"));
    Destroy(go.Get(), 1.0f);
    Seconds(0.95f);
    EXPECT_TRUE(go);
    // 0.95 s and 0.1 s make 1.05 s, just past the delay of 1 s.
    Seconds(0.1f);
    EXPECT_FALSE(go);
}

TEST_F(LifecycleTest, LookUpsFollowTreeOrderAndActivity) {
    struct Marker : Component {};
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", root->transform());
    GameObject* b = GameObject::Create("B", root->transform());
    GameObject* a1 = GameObject::Create("A1", a->transform());
    // B gets its Marker before A1 does, yet A1 comes first in the tree. A search that answered in
    // the order of adding would give mb first and fail below.
    Marker* mb = b->AddComponent<Marker>();
    Marker* ma1 = a1->AddComponent<Marker>();
    a1->SetTag("Loot");

    EXPECT_THAT(root->GetComponentsInChildren<Marker>(), ElementsAre(ma1, mb));
    EXPECT_EQ(FindObjectOfType<Marker>(), ma1);
    EXPECT_EQ(GameObject::FindWithTag("Loot"), a1);
    // The search upwards starts at the object itself, so A1's own Transform is found before A's.
    EXPECT_EQ(a1->GetComponentInParent<Transform>(), a1->transform());

    // A1 stays active itself but is hidden by its parent. Searches then pass over it unless they
    // are given true, which takes in inactive objects.
    a->SetActive(false);
    EXPECT_THAT(root->GetComponentsInChildren<Marker>(), ElementsAre(mb));
    EXPECT_THAT(root->GetComponentsInChildren<Marker>(true), ElementsAre(ma1, mb));
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), ma1);
    EXPECT_EQ(FindObjectOfType<Marker>(), mb);
    EXPECT_EQ(GameObject::FindWithTag("Loot"), nullptr);
}

TEST_F(LifecycleTest, LayersOutsideTheRangeAreRefused) {
    GameObject* go = GameObject::Create("L");
    go->SetLayer(9);
    // Both 32 and -1 are refused with one error each, and the layer set before, 9, stays.
    go->SetLayer(32);
    go->SetLayer(-1);
    EXPECT_EQ(go->layer(), 9);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(LifecycleTest, ResourcesBuildATemplateOnceAndReportMissingPaths) {
    int builds = 0;
    // The builder holds a reference to the local count, so it must not run after this test has
    // returned.
    Resources::Register("Things/Crate", [&] {
        ++builds;
        return GameObject::Create("Crate");
    });
    GameObject* first = Resources::Load("Things/Crate");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Resources::Load("Things/Crate"), first);
    EXPECT_EQ(builds, 1);
    EXPECT_FALSE(first->scene()->IsLive());
    EXPECT_EQ(Resources::Load("Things/Nothing"), nullptr);
    Resources::Clear();
}

// Whatever a dying object's callbacks hang onto it (a component, a child, a copy) goes with
// it, nothing moves under it and nothing of it moves out: no freed component may stay in the
// update list, no destroyed object in the live tree.
TEST_F(LifecycleTest, ObjectsAttachedToADyingTreeFromItsCallbacksDieWithIt) {
    // Counts into an int outside itself, so the count can be read after the component has been
    // freed.
    struct Counter : Component {
        int* updates;
        explicit Counter(int* u) : updates(u) {}
        void Update() override { ++*updates; }
    };
    // Runs a case's function from OnDestroy, when its object is already dying but can still be
    // reached and still has its children.
    struct Hanger : Component {
        std::function<void(GameObject*)> hang;
        explicit Hanger(std::function<void(GameObject*)> h) : hang(std::move(h)) {}
        void OnDestroy() override { hang(gameObject()); }
    };
    int updates = 0;
    std::vector<Ref<GameObject>> survivors;
    // Stands outside the dying tree as the source of a copy and as the target of a refused move;
    // it must end each case without children.
    GameObject* bystander = GameObject::Create("Bystander");
    struct Case {
        const char* name;
        std::function<void(GameObject*)> hang;
        // How many error lines the case adds to the log. Adding a component to the dying object is
        // accepted quietly; the other cases log one error each.
        int errors;
    };
    const std::vector<Case> cases{
        {"AddComponent", [&](GameObject* dying) { dying->AddComponent<Counter>(&updates); }, 0},
        {"Create child", [&](GameObject* dying) {
             // Create logs an error but still returns an object, which takes a component; neither
             // that component nor its object may live on.
             GameObject::Create("Late", dying->transform())->AddComponent<Counter>(&updates);
         }, 1},
        {"Instantiate under it", [&](GameObject* dying) {
             EXPECT_EQ(Instantiate(bystander, dying->transform()), nullptr);
         }, 1},
        {"SetParent under it (refused)", [&](GameObject* dying) {
             GameObject* mover = GameObject::Create("Mover");
             survivors.emplace_back(mover);
             mover->transform()->SetParent(dying->transform());
             EXPECT_EQ(mover->transform()->parent(), nullptr);
         }, 1},
        {"SetParent of its child to the root (refused)", [&](GameObject* dying) {
             dying->transform()->GetChild(0)->SetParent(nullptr);
         }, 1},
        {"SetParent of its child elsewhere (refused)", [&](GameObject* dying) {
             dying->transform()->GetChild(0)->SetParent(bystander->transform());
         }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* dying = GameObject::Create("Dying");
        // Becomes child 0 of the dying object, the one that two of the cases try to move away.
        Ref<GameObject> kid = GameObject::Create("Kid", dying->transform());
        dying->AddComponent<Hanger>(c.hang);
        Frames(1);
        // Taken after a frame, with the Hanger counted in. Once the object is gone the count must
        // be lower by exactly that one, so a Counter left behind would show.
        const std::size_t live = Lifecycle::LiveCount();
        const int errors = log.Count(LogLevel::Error);
        updates = 0;
        Destroy(dying);
        // Destroyed memory goes at the end of the first frame, so the second one would run into a
        // freed component that was still listed.
        Frames(2);
        EXPECT_EQ(updates, 0) << "a component hung on a destroyed object was updated";
        EXPECT_EQ(Lifecycle::LiveCount(), live - 1) << "a freed component is still in the update list";
        EXPECT_EQ(log.Count(LogLevel::Error), errors + c.errors);
        EXPECT_FALSE(kid) << "a child of a destroyed object outlived it";
        EXPECT_EQ(GameObject::Find("Kid"), nullptr);
        EXPECT_EQ(bystander->transform()->childCount(), 0);
    }
}

TEST_F(LifecycleTest, DestroyingFromInsideDestroyCallsEachCallbackOnce) {
    struct Chain : Component {
        std::function<void()> onDestroy;
        void OnDestroy() override {
            if (onDestroy) onDestroy();
        }
    };
    GameObject* top = GameObject::Create("Top");
    GameObject* mid = GameObject::Create("Mid", top->transform());
    GameObject* leaf = GameObject::Create("Leaf", mid->transform());
    AddRecorder(mid, "mid");
    Recorder* sibling = AddRecorder(leaf, "leaf");
    // The leaf's OnDestroy destroys its sibling component and the object above the one being
    // destroyed.
    leaf->AddComponent<Chain>()->onDestroy = [&] {
        Destroy(sibling);
        Destroy(top);
    };
    Frames(1);
    journal.clear();
    Destroy(mid);
    Frames(1);
    // OnDisable goes through the subtree before the first OnDestroy, parent before child both
    // times. The nested calls add no second line for either label.
    EXPECT_THAT(journal, ElementsAre("mid:OnDisable", "leaf:OnDisable", "mid:OnDestroy", "leaf:OnDestroy"));
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 0);
}

namespace {
/// Counts its frame calls; the frame loop skips only what a class leaves as Component's.
struct CountsUpdates : Component {
    int updates = 0;
    void Update() override { ++updates; }
};
// Declares no Update of its own, so a check that looked just at the class itself would take it for
// one without frame calls.
struct InheritsUpdate : CountsUpdates {};
struct LateOnly : Component {
    int lates = 0;
    void LateUpdate() override { ++lates; }
};
class HidesItsUpdate : public Component {
public:
    int updates = 0;

private:
    // Access is checked where a name is used, not when a virtual call is dispatched, so a call
    // through the base class still lands here. Naming this member from outside the class would not
    // compile.
    void Update() override { ++updates; }
};
}  // namespace

TEST_F(LifecycleTest, EveryOverriddenFrameCallRunsWhereverItIsDeclared) {
    GameObject* go = GameObject::Create("Caller");
    auto* own = go->AddComponent<CountsUpdates>();
    auto* inherited = go->AddComponent<InheritsUpdate>();
    auto* late = go->AddComponent<LateOnly>();
    auto* hidden = go->AddComponent<HidesItsUpdate>();
    // Copied before the first frame, so its count starts at 0 and must reach 3 like the
    // original's.
    auto* copy = Instantiate(go)->GetComponent<InheritsUpdate>();
    Frames(3);
    EXPECT_EQ(own->updates, 3);
    EXPECT_EQ(inherited->updates, 3) << "declared in a base class";
    EXPECT_EQ(late->lates, 3);
    EXPECT_EQ(hidden->updates, 3) << "a private override counts too";
    EXPECT_EQ(copy->updates, 3) << "a copy keeps its calls";
}

namespace {
/// Notes its Start, Update and LateUpdate; `act` runs once, inside its next Update.
struct Stepper : Component {
    Stepper(std::string label, std::vector<std::string>* journal) : label(std::move(label)), journal(journal) {}
    std::string label;
    std::vector<std::string>* journal;
    std::function<void()> act;
    void Start() override { journal->push_back(label + ":Start"); }
    void Update() override {
        journal->push_back(label + ":U");
        // The member is emptied before the call, so the action cannot run a second time, and the
        // function runs from the local variable, whatever it does to this component.
        if (auto once = std::exchange(act, nullptr)) once();
    }
    void LateUpdate() override { journal->push_back(label + ":L"); }
};
}  // namespace

TEST_F(LifecycleTest, ChangesMadeDuringAPassTakeEffectWithoutSkippingOrRepeatingAnyone) {
    struct Case {
        const char* name;
        /// Run by b inside its Update, given a, b and c in that order.
        std::function<void(Stepper*, Stepper*, Stepper*)> act;
        // The journal of the frame in which b acts, and of the one after it.
        std::vector<std::string> thisFrame, nextFrame;
    };
    // The Update pass goes through everyone before the LateUpdate pass begins, so a change made in
    // b's Update can still affect the whole LateUpdate pass.
    const std::vector<std::string> all = {"a:U", "b:U", "c:U", "a:L", "b:L", "c:L"};
    const std::vector<Case> cases = {
        {"destroy a later one", [](Stepper*, Stepper*, Stepper* c) { Destroy(c); },
         {"a:U", "b:U", "a:L", "b:L"}, {"a:U", "b:U", "a:L", "b:L"}},
        {"destroy an earlier one", [](Stepper* a, Stepper*, Stepper*) { Destroy(a->gameObject()); },
         {"a:U", "b:U", "c:U", "b:L", "c:L"}, {"b:U", "c:U", "b:L", "c:L"}},
        {"disable itself", [](Stepper*, Stepper* b, Stepper*) { b->SetEnabled(false); },
         {"a:U", "b:U", "c:U", "a:L", "c:L"}, {"a:U", "c:U", "a:L", "c:L"}},
        {"deactivate a later one's object", [](Stepper*, Stepper*, Stepper* c) { c->gameObject()->SetActive(false); },
         {"a:U", "b:U", "a:L", "b:L"}, {"a:U", "b:U", "a:L", "b:L"}},
        // Enabled again, a component joins the end of each pass from the next one that begins.
        {"disable an earlier one and enable it again", [](Stepper* a, Stepper*, Stepper*) {
             // a has had its Update in this frame. It leaves its place and rejoins at the end, so
             // its LateUpdate comes last now and its Update comes last from the next frame on.
             a->SetEnabled(false);
             a->SetEnabled(true);
         },
         {"a:U", "b:U", "c:U", "b:L", "c:L", "a:L"}, {"b:U", "c:U", "a:U", "b:L", "c:L", "a:L"}},
        {"disable a later one and enable it again", [](Stepper*, Stepper*, Stepper* c) {
             // c has not had its turn yet and loses this frame's Update, because it rejoins for
             // passes that begin later. The LateUpdate pass is one of those, so c:L appears. c was
             // last already, so the next frame looks like the usual one.
             c->SetEnabled(false);
             c->SetEnabled(true);
         },
         {"a:U", "b:U", "a:L", "b:L", "c:L"}, all},
        // A component made now starts next frame, before anyone's Update, and then runs last.
        {"add a component", [this](Stepper*, Stepper* b, Stepper*) {
             b->gameObject()->AddComponent<Stepper>("d", &journal);
         },
         {"a:U", "b:U", "c:U", "a:L", "b:L", "c:L"}, {"d:Start", "a:U", "b:U", "c:U", "d:U", "a:L", "b:L", "c:L", "d:L"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Stepper* steppers[3];
        const char* labels[3] = {"a", "b", "c"};
        for (int i = 0; i < 3; ++i) steppers[i] = GameObject::Create(labels[i])->AddComponent<Stepper>(labels[i], &journal);
        // Gets the Start calls out of the way; the second frame then gives the plain order to
        // compare with.
        Frames(1);
        journal.clear();
        Frames(1);
        EXPECT_EQ(journal, all) << "in the order they were enabled";
        // Set between frames, so it runs in b's Update of the next one, after a's and before c's.
        // The references it holds stay valid because that frame is run inside this turn of the
        // loop.
        steppers[1]->act = [&] { test.act(steppers[0], steppers[1], steppers[2]); };
        journal.clear();
        Frames(1);
        EXPECT_EQ(journal, test.thisFrame);
        journal.clear();
        Frames(1);
        EXPECT_EQ(journal, test.nextFrame);
        // Empties the scene for the next case, whose steppers would otherwise share the journal
        // with these. The journal is cleared last, after the frame that frees them.
        for (GameObject* root : SceneManager::GetActiveScene()->GetRootGameObjects()) Destroy(root);
        Frames(1);
        journal.clear();
    }
}

TEST_F(LifecycleTest, LiveCountsRiseWithCopiesAndFallOnceDestroyedObjectsAreFreed) {
    // Taken as a starting point, so that objects which exist before the test do not matter.
    const std::size_t objects = Object::LiveCount();
    const std::size_t components = Component::LiveCount();
    GameObject* root = GameObject::Create("Root");
    GameObject::Create("Child", root->transform());
    AddRecorder(root, "root");
    // The cost of one tree is measured rather than written down, as a game object brings parts of
    // its own. Components count as objects too, so their number must be the smaller one.
    const std::size_t oneTreeObjects = Object::LiveCount() - objects;
    const std::size_t oneTreeComponents = Component::LiveCount() - components;
    EXPECT_GE(oneTreeObjects, 3u) << "two game objects and a recorder at least";
    EXPECT_GE(oneTreeComponents, 1u);
    EXPECT_LT(oneTreeComponents, oneTreeObjects);

    GameObject* copy = Instantiate(root);
    EXPECT_EQ(Object::LiveCount(), objects + 2 * oneTreeObjects) << "a copy counts like its original";
    EXPECT_EQ(Component::LiveCount(), components + 2 * oneTreeComponents);

    Destroy(root);
    Destroy(copy);
    // The counts fall when memory is freed, at the end of the frame, not on Destroy.
    Frames(1);
    EXPECT_EQ(Object::LiveCount(), objects);
    EXPECT_EQ(Component::LiveCount(), components);
}
