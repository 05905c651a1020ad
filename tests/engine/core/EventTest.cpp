#include <gmock/gmock.h>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/UIEvent.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing_support::EngineTest;

namespace {

using EventTest = EngineTest;

std::vector<std::string> calls;

struct Listener : Component {
    std::string name;
    Event<int>* event = nullptr;
    void Heard(int v) { calls.push_back(name + std::to_string(v)); }
    void HeardOnce(int v) {
        calls.push_back(name + "once" + std::to_string(v));
        event->Remove(this, &Listener::HeardOnce);
    }
};

/// Rings its events: one of each kind, so a copy is checked for both.
struct Bell : Component {
    Event<int> onRing;
    UIEvent<int> onPress;
};

}  // namespace

TEST_F(EventTest, EventsAddAndRemoveByIdentityAndRaiseASnapshot) {
    calls.clear();
    Event<int> event;
    event.Raise(0);  // nobody listens: nothing happens

    auto* a = GameObject::Create("A")->AddComponent<Listener>();
    auto* b = GameObject::Create("B")->AddComponent<Listener>();
    a->name = "a";
    b->name = "b";
    a->event = b->event = &event;
    event.Add(a, &Listener::Heard);
    event.Add(b, &Listener::HeardOnce);
    event.Add(b, &Listener::Heard);
    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(calls, ElementsAre("a1", "bonce1", "b1", "a2", "b2"));

    calls.clear();
    event.Remove(a, &Listener::HeardOnce);  // never added: nothing
    event.Remove(a, &Listener::Heard);
    event.Raise(3);
    EXPECT_THAT(calls, ElementsAre("b3"));
}

TEST_F(EventTest, EventsSkipListenersWhoseObjectWasDestroyed) {
    calls.clear();
    Event<int> event;
    GameObject* go = GameObject::Create("Gone");
    auto* l = go->AddComponent<Listener>();
    l->name = "gone";
    event.Add(l, &Listener::Heard);
    int anonymous = 0;
    event.Add([&](int v) { anonymous += v; });
    Destroy(go);
    event.Raise(5);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(anonymous, 5);
    EXPECT_EQ(event.ListenerCount(), 1u);
}

// A row copied from a template rings its own listeners: receivers inside the copied tree are
// the copies, receivers outside it stay, and the copy's list is its own.
TEST_F(EventTest, ACopiedTreeRaisesToTheCopiesOfItsListeners) {
    calls.clear();
    GameObject* row = GameObject::Create("Row");
    auto* bell = row->AddComponent<Bell>();
    auto* ear = GameObject::Create("Ear", row->transform())->AddComponent<Listener>();
    auto* outside = GameObject::Create("Outside")->AddComponent<Listener>();
    ear->name = "ear";
    outside->name = "outside";
    bell->onRing.Add(ear, &Listener::Heard);
    bell->onRing.Add(outside, &Listener::Heard);
    bell->onPress.AddListener(ear, &Listener::Heard);

    GameObject* copy = Instantiate(row);
    auto* copyBell = copy->GetComponent<Bell>();
    auto* copyEar = copy->GetComponentInChildren<Listener>();
    ASSERT_NE(copyEar, ear);
    copyEar->name = "copy";
    copyBell->onRing.Raise(1);
    copyBell->onPress.Invoke(2);
    bell->onRing.Raise(3);
    EXPECT_THAT(calls, ElementsAre("copy1", "outside1", "copy2", "ear3", "outside3"));

    calls.clear();
    copyBell->onRing.Remove(copyEar, &Listener::Heard);
    copyBell->onRing.Remove(ear, &Listener::Heard);  // the template's receiver is not in the copy's list
    bell->onRing.Raise(4);
    copyBell->onRing.Raise(5);
    EXPECT_THAT(calls, ElementsAre("ear4", "outside4", "outside5"));
}

// A capturing lambda on a long-lived event must not outlive the object it captures.
TEST_F(EventTest, ALambdaWithAnOwnerLeavesWhenTheOwnerDies) {
    calls.clear();
    static Event<int> longLived;
    longLived.Clear();
    auto* owner = GameObject::Create("Owner")->AddComponent<Listener>();
    owner->name = "owner";
    longLived.Add(owner, [owner](int v) { owner->Heard(v); });
    longLived.Add(nullptr, [](int v) { calls.push_back("anyone" + std::to_string(v)); });
    longLived.Raise(1);
    Destroy(owner->gameObject());
    Frames(1);  // the owner's memory is gone: calling the lambda now would read freed memory
    longLived.Raise(2);
    EXPECT_THAT(calls, ElementsAre("owner1", "anyone1", "anyone2"));
    EXPECT_EQ(longLived.ListenerCount(), 1u);
    longLived.Clear();
}
