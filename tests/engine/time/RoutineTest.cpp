/*
 * Checks coroutine routines and delayed calls on components: when they resume, which clock they
 * follow and what ends them. The components append to a list or bump counters as they pass each
 * point, and the tests step the engine by frames or seconds and compare the record. Routines run
 * at once up to their first wait, so some expectations come before any frame has passed. Later
 * tests destroy or disable the owner midway, where the order of teardown matters as much as the
 * result.
 */
#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing_support::EngineTest;

namespace {

using RoutineTest = EngineTest;

/// Outlives the components, for checks after they are freed.
int ringsHeard = 0;

struct Clockwork : Component {
    std::vector<std::string> steps;
    int delayedCalls = 0;

    // The name is taken by value so that the coroutine frame holds its own copy. A reference to
    // the temporary string made at the call would dangle after the first wait.
    Routine Sleep(float seconds, bool realTime, std::string name) {
        if (realTime) co_await WaitRealSeconds(seconds);
        else co_await WaitSeconds(seconds);
        steps.push_back(name);
    }
    Routine Inner() {
        steps.push_back("inner start");
        co_await WaitSeconds(0.5f);
        steps.push_back("inner end");
    }
    Routine Outer() {
        steps.push_back("outer start");
        co_await Inner();
        steps.push_back("outer end");
    }
    Routine Frames(int n) {
        for (int i = 0; i < n; ++i) co_await NextFrame();
        steps.push_back("frames done");
    }
    // Counts twice: the member for checks on a living component, the global for checks after the
    // component has been freed.
    void Ring() {
        ++delayedCalls;
        ++ringsHeard;
    }
};

}  // namespace

TEST_F(RoutineTest, WaitSecondsResumesAtItsDeadlineNotBefore) {
    auto* c = GameObject::Create("C")->AddComponent<Clockwork>();
    c->StartRoutine(c->Sleep(11.0f, false, "done"));
    // At 60 frames a second, 659 frames make 10.983 s, one frame short of the deadline. The pair
    // of checks catches a clock that drifts by even a single frame.
    Frames(659);  // 10.983 s
    EXPECT_TRUE(c->steps.empty());
    Frames(1);  // 11.000 s
    EXPECT_THAT(c->steps, ElementsAre("done"));
}

TEST_F(RoutineTest, AwaitedRoutineRunsToItsEndBeforeTheCallerGoesOn) {
    auto* c = GameObject::Create("C")->AddComponent<Clockwork>();
    RoutineHandle h = c->StartRoutine(c->Outer());
    // No frame has run yet, so both entries come from inside StartRoutine: the outer routine
    // enters the inner one directly and stops at its wait.
    EXPECT_THAT(c->steps, ElementsAre("outer start", "inner start")) << "runs at once up to its first wait";
    EXPECT_TRUE(h.IsRunning());
    Seconds(0.6f);
    EXPECT_THAT(c->steps, ElementsAre("outer start", "inner start", "inner end", "outer end"));
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, TimeScaleZeroFreezesGameTimeButNotRealTime) {
    auto* c = GameObject::Create("C")->AddComponent<Clockwork>();
    c->StartRoutine(c->Sleep(1.0f, false, "game"));
    c->StartRoutine(c->Sleep(1.0f, true, "real"));
    c->StartRoutine(c->Frames(3));
    c->Invoke(&Clockwork::Ring, 1.0f);
    Time::SetTimeScale(0.0f);
    Seconds(2.0f);
    // Three frames take about 0.05 s, well ahead of the real second. Frame waits go on at time
    // scale zero, while the game wait and the delayed call stay pending.
    EXPECT_THAT(c->steps, ElementsAre("frames done", "real"));
    EXPECT_EQ(c->delayedCalls, 0);
    EXPECT_DOUBLE_EQ(Time::time(), 0.0);

    Time::SetTimeScale(1.0f);
    // Game time has stood at 0, so the whole second is still owed to both the game wait and the
    // delayed call.
    Seconds(1.0f);
    EXPECT_THAT(c->steps, ElementsAre("frames done", "real", "game"));
    EXPECT_EQ(c->delayedCalls, 1);
}

TEST_F(RoutineTest, DeactivatingOrDisablingStopsRoutinesAndDestroyDropsDelayedCalls) {
    GameObject* go = GameObject::Create("C");
    auto* c = go->AddComponent<Clockwork>();
    RoutineHandle h = c->StartRoutine(c->Sleep(1.0f, false, "never"));
    go->SetActive(false);
    // The handle reports the stop straight after deactivation, with no frame in between.
    // Reactivating the object does not bring the routine back, so a second one is started below.
    EXPECT_FALSE(h.IsRunning());
    go->SetActive(true);

    RoutineHandle h2 = c->StartRoutine(c->Sleep(1.0f, false, "never either"));
    c->SetEnabled(false);
    EXPECT_FALSE(h2.IsRunning());
    c->SetEnabled(true);

    EXPECT_TRUE(c->steps.empty());
    c->Invoke(&Clockwork::Ring, 0.5f);
    EXPECT_TRUE(c->IsInvoking(&Clockwork::Ring));
    // The counter is shared by the whole test program, so it is cleared before the part that
    // counts. The component cannot be asked afterwards, as it is gone by then.
    ringsHeard = 0;
    Destroy(go);
    Seconds(2.0f);
    EXPECT_EQ(ringsHeard, 0);
}

TEST_F(RoutineTest, StopRoutineAndCancelInvokeAreSafeOnAnything) {
    auto* c = GameObject::Create("C")->AddComponent<Clockwork>();
    RoutineHandle h = c->StartRoutine(c->Sleep(0.5f, false, "stopped"));
    c->StopRoutine(h);
    c->StopRoutine(h);
    // A default handle was never tied to a routine, and stopping it must do nothing, just like the
    // repeated stop above.
    c->StopRoutine(RoutineHandle{});
    c->Invoke(&Clockwork::Ring, 0.5f);
    c->CancelInvoke(&Clockwork::Ring);
    c->CancelInvoke(&Clockwork::Ring);
    Seconds(1.0f);
    EXPECT_TRUE(c->steps.empty());
    EXPECT_EQ(c->delayedCalls, 0);
}

TEST_F(RoutineTest, AnInactiveObjectCannotStartARoutine) {
    GameObject* go = GameObject::Create("Asleep");
    auto* c = go->AddComponent<Clockwork>();
    go->SetActive(false);
    // StartRoutine still returns a handle here, one that is not running, and reports the refusal
    // through the log.
    RoutineHandle h = c->StartRoutine(c->Sleep(0.1f, false, "x"));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "inactive"));
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwnObject) {
    struct SelfDestruct : Component {
        bool after = false;
        Routine Run() {
            // Waits a frame first, so that Destroy is called from a resumed routine and not from
            // within StartRoutine.
            co_await NextFrame();
            Destroy(gameObject());
            after = true;  // still safe: memory lives to the frame end
            co_await NextFrame();
            after = false;
        }
    };
    auto* s = GameObject::Create("S")->AddComponent<SelfDestruct>();
    // The tracking reference turns empty when the component dies, whereas the raw pointer must not
    // be read after the frame below.
    Ref<SelfDestruct> ref(s);
    s->StartRoutine(s->Run());
    Frames(1);
    EXPECT_FALSE(ref);
    Frames(3);  // the routine never resumes after its owner died
}

TEST_F(RoutineTest, AwakeMayStartARoutineThatRunsOnceTheComponentIsLive) {
    struct Eager : Component {
        bool disableInAwake = false;
        int ticks = 0;
        RoutineHandle handle;
        void Awake() override {
            handle = StartRoutine(Count());
            // Disabling comes after the start, so the routine already has a handle that must end
            // up stopped.
            if (disableInAwake) SetEnabled(false);
        }
        Routine Count() {
            for (;;) {
                ++ticks;
                co_await NextFrame();
            }
        }
    };
    auto* eager = GameObject::Create("Eager")->AddComponent<Eager>();
    Frames(2);
    EXPECT_TRUE(eager->handle.IsRunning());
    // One tick on starting plus one for each of the two frames makes 3.
    EXPECT_EQ(eager->ticks, 3) << "once at the start, then once a frame";

    GameObject* go = GameObject::Create("Shy");
    // The object is inactive before the component is added, which holds Awake back until
    // disableInAwake has been set. On an active object Awake would run inside AddComponent and
    // miss the flag.
    go->SetActive(false);
    auto* shy = go->AddComponent<Eager>();
    shy->disableInAwake = true;
    go->SetActive(true);
    EXPECT_FALSE(shy->handle.IsRunning()) << "Awake left it disabled: its routine stops";
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// A routine local whose destructor reaches back into its component: the frame must go while
// the component's memory is still there, whenever in the frame the owner dies.
TEST_F(RoutineTest, ARoutineFrameGoesBeforeItsDeadOwnersMemory) {
    // Static because member functions of a local class cannot use the enclosing function's
    // automatic variables. It therefore outlives each pass and is cleared at the top of the loop.
    static std::vector<std::string> order;
    struct Holder : Component {
        int held = 0;
        bool destroyObject = true;
        bool destroyNow = false;
        struct Hold {
            Holder* owner;
            ~Hold() {
                // Writes into the owner, so running this after the owner's memory is released
                // would touch freed storage.
                --owner->held;
                order.push_back("frame");
            }
        };
        ~Holder() override { order.push_back("memory"); }
        Routine Keep() {
            Hold hold{this};
            ++held;
            for (;;) co_await NextFrame();
        }
        // Destroys late in the frame, after the routine has had its turn, either through the
        // object or through the component alone.
        void LateUpdate() override {
            if (!destroyNow) return;
            if (destroyObject) Destroy(gameObject());
            else Destroy(this);
        }
    };
    for (bool destroyObject : {true, false}) {
        SCOPED_TRACE(destroyObject ? "object destroyed in LateUpdate" : "component destroyed in LateUpdate");
        order.clear();
        auto* h = GameObject::Create("Holder")->AddComponent<Holder>();
        h->destroyObject = destroyObject;
        h->StartRoutine(h->Keep());
        Frames(1);
        h->destroyNow = true;
        Frames(1);
        EXPECT_THAT(order, ElementsAre("frame", "memory"));
        // A further frame shows that neither destructor runs a second time.
        Frames(1);
        EXPECT_THAT(order, ElementsAre("frame", "memory"));
    }
}
