// Cost of the physics step in a town-sized world, of ray casts against it, and of the step as
// the number of loose bodies grows.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/host/HeadlessRunner.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/VehicleButton.h"
#include "engine/physics/VehicleController.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

/// Walks the player in a circle, as the first-person mover would.
struct Walker : Component {
    CharacterController* cc = nullptr;
    float t = 0.0f;
    void Update() override {
        t += Time::deltaTime();
        Vector3 v{std::cos(t) * 4.0f, -2.0f, std::sin(t) * 4.0f};
        cc->Move(v * Time::deltaTime());
    }
};

GameObject* StaticBox(Vector3 pos, Vector3 size, bool trigger = false) {
    auto* go = GameObject::Create("Static");
    go->transform()->SetPosition(pos);
    auto* box = go->AddComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    return go;
}

void LooseBody(Vector3 pos, float size) {
    auto* go = GameObject::Create("Item");
    go->transform()->SetPosition(pos);
    go->AddComponent<BoxCollider>()->size = Vector3(size);
    go->AddComponent<Rigidbody>()->mass = 5.0f;
}

/// The town: ground, a few hundred buildings and kerbs, 20 triggers, the vehicle driving,
/// the walking player, and `items` loose bodies (half piled in the truck bed, half on the
/// ground).
void BuildTown(int items) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> u(-180.0f, 180.0f);
    StaticBox({0.0f, -0.5f, 0.0f}, {400.0f, 1.0f, 400.0f});
    for (int i = 0; i < 300; ++i) {
        float x = u(rng), z = u(rng);
        if (std::abs(x) < 30.0f && std::abs(z) < 30.0f) x += 60.0f;
        StaticBox({x, 3.0f, z}, {6.0f + i % 5, 6.0f, 6.0f + i % 3});
    }
    for (int i = 0; i < 20; ++i) StaticBox({u(rng), 1.5f, u(rng)}, {4.0f, 3.0f, 4.0f}, true);

    auto* truck = GameObject::Create("Truck");
    truck->transform()->SetPosition({0.0f, 1.0f, 0.0f});
    auto* shell = truck->AddComponent<BoxCollider>();
    shell->size = {1.9f, 0.8f, 4.6f};
    shell->center = {0.0f, 0.3f, 0.0f};
    truck->AddComponent<Rigidbody>()->mass = 1200.0f;
    auto* bed = GameObject::Create("BedTrigger", truck->transform());
    bed->transform()->SetLocalPosition({0.0f, 1.2f, -1.2f});
    auto* bedBox = bed->AddComponent<BoxCollider>();
    bedBox->size = {1.8f, 1.0f, 2.0f};
    bedBox->isTrigger = true;
    auto* vehicle = truck->AddComponent<VehicleController>();
    auto* gas = GameObject::Create("Gas")->AddComponent<VehicleButton>();
    gas->SetHeld(true);
    vehicle->gasButton = gas;
    vehicle->driver = truck;
    vehicle->topSpeed = 20.0f;

    auto* player = GameObject::Create("Player");
    player->transform()->SetPosition({10.0f, 0.0f, 10.0f});
    auto* cc = player->AddComponent<CharacterController>();
    cc->center = {0.0f, 1.0f, 0.0f};
    player->AddComponent<Walker>()->cc = cc;

    const int inBed = items / 2;
    for (int i = 0; i < inBed; ++i)
        LooseBody({-0.6f + (i % 4) * 0.4f, 1.8f + (i / 16) * 0.4f, -2.0f + (i / 4 % 4) * 0.4f}, 0.35f);
    for (int i = inBed; i < items; ++i) LooseBody({u(rng) * 0.1f + 15.0f, 0.3f + (i % 10) * 0.6f, u(rng) * 0.1f}, 0.5f);
}

void Fresh() {
    Log::SetStderrEnabled(false);
    Engine::Reset();
    HeadlessRunner::SetFrameTime(0.02f);
}

/// One frame of 0.02 s: exactly one fixed step with its physics step.
void BM_TownFrame(benchmark::State& state) {
    Fresh();
    BuildTown(300);
    HeadlessRunner::RunFrames(25);  // half a second: the piles are still busy
    for (auto _ : state) Engine::Frame(0.02f);
    Engine::Reset();
}
BENCHMARK(BM_TownFrame)->Unit(benchmark::kMillisecond);

void BM_Raycasts1000(benchmark::State& state) {
    Fresh();
    BuildTown(300);
    HeadlessRunner::RunFrames(25);
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> u(-150.0f, 150.0f);
    std::vector<Vector3> origins(1000);
    for (auto& o : origins) o = {u(rng), 1.6f, u(rng)};
    int hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            Vector3 dir{std::cos(i * 0.37f), -0.1f, std::sin(i * 0.37f)};
            if (Physics::Raycast(origins[i], dir, 8.0f)) ++hits;
        }
    }
    benchmark::DoNotOptimize(hits);
    Engine::Reset();
}
BENCHMARK(BM_Raycasts1000)->Unit(benchmark::kMillisecond);

/// The town frame as the loose bodies grow.
void BM_TownFrameByBodies(benchmark::State& state) {
    Fresh();
    BuildTown(static_cast<int>(state.range(0)));
    HeadlessRunner::RunFrames(25);
    for (auto _ : state) Engine::Frame(0.02f);
    state.counters["bodies"] = static_cast<double>(state.range(0));
    Engine::Reset();
}
BENCHMARK(BM_TownFrameByBodies)->Arg(50)->Arg(100)->Arg(300)->Arg(600)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
