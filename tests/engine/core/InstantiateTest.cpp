/*
 * Builds small object trees, copies them with Instantiate and checks where the copy's Refs point,
 * where the copy is placed and what comes back for a component or for a null or destroyed source.
 * BuildCar supplies the tree for the tests on Refs and on components, with Refs that point both
 * into the tree and out of it. The placement test compares local and world positions of copies
 * under a shifted parent.
 */
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "support/EngineTest.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

using InstantiateTest = EngineTest;

struct Wheel : Component {
    int size = 0;
};

struct Car : Component {
    Ref<Wheel> frontWheel;
    Ref<Transform> body;
    std::vector<Ref<Wheel>> wheels;
    Ref<GameObject> garage;  // outside the tree
};

struct Fixture {
    GameObject* garage;
    GameObject* car;
};

Fixture BuildCar() {
    Fixture f;
    f.garage = GameObject::Create("Garage");
    f.car = GameObject::Create("Car");
    auto* car = f.car->AddComponent<Car>();
    GameObject* body = GameObject::Create("Body", f.car->transform());
    for (int i = 0; i < 2; ++i) {
        auto* wheel = GameObject::Create("Wheel", body->transform())->AddComponent<Wheel>();
        // The sizes are 16 and 17, so the second wheel's copy can be told from the first by its
        // value.
        wheel->size = 16 + i;
        car->wheels.emplace_back(wheel);
    }
    // Two Refs now share one target; after a copy both must lead to the same new wheel, not to one
    // each.
    car->frontWheel = car->wheels[0];
    car->body = body->transform();
    car->garage = f.garage;
    return f;
}

}  // namespace

TEST_F(InstantiateTest, InstantiatePointsRefsInsideTheTreeAtTheCopies) {
    Fixture f = BuildCar();
    Car* original = f.car->GetComponent<Car>();
    GameObject* copyObject = Instantiate(f.car);
    Car* copy = copyObject->GetComponent<Car>();

    ASSERT_NE(copy, original);
    EXPECT_EQ(copy->body.Get(), copyObject->transform()->GetChild(0));
    ASSERT_EQ(copy->wheels.size(), 2u);
    EXPECT_EQ(copy->frontWheel.Get(), copy->wheels[0].Get());
    EXPECT_EQ(copy->wheels[1]->size, 17);
    EXPECT_TRUE(copy->wheels[1]->transform()->IsChildOf(copyObject->transform()));
    EXPECT_EQ(copy->garage.Get(), f.garage) << "a Ref outside the tree keeps its target";
    EXPECT_EQ(original->frontWheel.Get(), original->wheels[0].Get()) << "the original is untouched";
}

TEST_F(InstantiateTest, InstantiatePlacesTheCopyLocallyOrInTheWorld) {
    GameObject* templ = GameObject::Create("T");
    templ->transform()->SetPosition({1, 2, 3});
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->SetPosition({10, 0, 0});

    // With false the local position is kept, so the holder's 10 is added to x and the world
    // position is (11, 2, 3).
    GameObject* local = Instantiate(templ, holder->transform(), false);
    EXPECT_EQ(local->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(local->transform()->position(), Vector3(11, 2, 3));

    GameObject* world = Instantiate(templ, holder->transform(), true);
    EXPECT_EQ(world->transform()->position(), Vector3(1, 2, 3));

    GameObject* placed = Instantiate(templ, Vector3(0, 5, 0), Math::Identity);
    EXPECT_EQ(placed->transform()->position(), Vector3(0, 5, 0));
}

TEST_F(InstantiateTest, InstantiateOfAComponentReturnsTheCopysComponent) {
    Fixture f = BuildCar();
    Wheel* wheel = f.car->GetComponentInChildren<Wheel>();
    Wheel* copy = Instantiate(wheel);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, wheel);
    EXPECT_EQ(copy->size, wheel->size);
}

TEST_F(InstantiateTest, InstantiateOfNothingIsAnErrorNotACrash) {
    EXPECT_EQ(Instantiate(static_cast<GameObject*>(nullptr)), nullptr);
    GameObject* gone = GameObject::Create("Gone");
    // No frame ends before the next call, so the pointer still leads to memory that can be read.
    Destroy(gone);
    EXPECT_EQ(Instantiate(gone), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}
