#include <gmock/gmock.h>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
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
