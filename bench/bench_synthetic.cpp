// A fixed workload for comparing engines: bench_synthetic N T R STEPS
//   N dynamic 0.5 m cubes in a walled 20 x 20 m pen, T routines that each wait one second of
//   game time and count, R ray casts straight down per physics step; after one warm-up frame
//   it runs STEPS frames of 0.02 s (one physics step each) and prints the mean wall time of a
//   whole frame.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

struct Counter : Component {
    long count = 0;
    void Start() override { StartRoutine(Count()); }
    Routine Count() {
        for (;;) {
            co_await WaitSeconds(1.0f);
            ++count;
        }
    }
};

/// Casts its rays in the fixed step, so there are R per physics step.
struct RayCaster : Component {
    int rays = 0;
    long hits = 0;
    std::mt19937 rng{11};
    std::uniform_real_distribution<float> u{-9.0f, 9.0f};
    void FixedUpdate() override {
        for (int i = 0; i < rays; ++i)
            if (Physics::Raycast({u(rng), 10.0f, u(rng)}, {0.0f, -1.0f, 0.0f}, 20.0f)) ++hits;
    }
};

void StaticBox(Vector3 pos, Vector3 size) {
    auto* go = GameObject::Create("Static");
    go->transform()->SetPosition(pos);
    go->AddComponent<BoxCollider>()->size = size;
}

bool ParseCount(const char* text, long& out) {
    char* end = nullptr;
    out = std::strtol(text, &end, 10);
    return end && *end == '\0' && out >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    long n = 0, t = 0, r = 0, steps = 0;
    if (argc != 5 || !ParseCount(argv[1], n) || !ParseCount(argv[2], t) || !ParseCount(argv[3], r) ||
        !ParseCount(argv[4], steps) || steps == 0) {
        std::fprintf(stderr, "usage: bench_synthetic N T R STEPS (whole numbers, STEPS at least 1)\n");
        return 2;
    }
    Log::SetStderrEnabled(false);
    Engine::Reset();

    StaticBox({0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f});
    StaticBox({10.0f, 2.0f, 0.0f}, {1.0f, 4.0f, 20.0f});
    StaticBox({-10.0f, 2.0f, 0.0f}, {1.0f, 4.0f, 20.0f});
    StaticBox({0.0f, 2.0f, 10.0f}, {20.0f, 4.0f, 1.0f});
    StaticBox({0.0f, 2.0f, -10.0f}, {20.0f, 4.0f, 1.0f});
    std::mt19937 rng(1);
    std::uniform_real_distribution<float> u(-8.0f, 8.0f);
    for (long i = 0; i < n; ++i) {
        auto* go = GameObject::Create("Cube");
        float x = u(rng), z = u(rng);
        go->transform()->SetPosition({x, 1.0f + static_cast<float>(i % 30) * 0.6f, z});
        go->AddComponent<BoxCollider>()->size = Vector3(0.5f);
        go->AddComponent<Rigidbody>()->mass = 1.0f;
    }
    for (long i = 0; i < t; ++i) GameObject::Create("Routine")->AddComponent<Counter>();
    GameObject::Create("Rays")->AddComponent<RayCaster>()->rays = static_cast<int>(r);

    constexpr float kFrame = 0.02f;
    Engine::Frame(kFrame);  // warm-up
    using Clock = std::chrono::steady_clock;
    double total = 0.0;
    for (long i = 0; i < steps; ++i) {
        auto begin = Clock::now();
        Engine::Frame(kFrame);
        total += std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
    }
    std::printf("n=%ld t=%ld r=%ld steps=%ld\n", n, t, r, steps);
    std::printf("mean_ms_per_tick=%.4f\n", total / static_cast<double>(steps));
    Engine::Reset();
    return 0;
}
