// Cost of the frame loop and of copying templates.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"

using namespace engine;

namespace {

/// A component with a little work in Update, like a typical game behaviour.
struct Spinner : Component {
    float angle = 0.0f;
    void Update() override { angle += 90.0f * Time::deltaTime(); }
};

/// Waits a second, counts, and waits again.
struct Ticker : Component {
    int ticks = 0;
    void Start() override { StartRoutine(Tick()); }
    Routine Tick() {
        for (;;) {
            co_await WaitSeconds(1.0f);
            ++ticks;
        }
    }
};

/// A scene of `components` components: a tenth of them in a one-second routine, and as many
/// tweens in flight.
void BuildScene(int components) {
    const int busy = components / 10;
    for (int i = 0; i < components; ++i) {
        GameObject* go = GameObject::Create("Object");
        if (i < busy) {
            go->AddComponent<Ticker>();
            Tween::MoveLocalY(go->transform(), 100.0f, 3600.0f).Ease(Ease::InOutQuad);
        } else {
            go->AddComponent<Spinner>();
        }
    }
}

void BM_Frame(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    Engine::Reset();
    BuildScene(static_cast<int>(state.range(0)));
    Engine::Frame(1.0f / 60.0f);  // Start runs here, not in the timed frames
    for (auto _ : state) Engine::Frame(1.0f / 60.0f);
    state.SetComplexityN(state.range(0));
    Engine::Reset();
}
BENCHMARK(BM_Frame)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

GameObject* BuildTemplate(int objects) {
    Scene::CreationScope scope(SceneManager::TemplateScene());
    GameObject* root = GameObject::Create("Lot");
    Transform* parent = root->transform();
    for (int i = 1; i < objects; ++i) {
        GameObject* part = GameObject::Create("Part", i % 5 == 0 ? root->transform() : parent);
        part->AddComponent<Spinner>();
        parent = part->transform();
        if (i % 5 == 0) parent = root->transform();
    }
    return root;
}

void BM_Instantiate50(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    Engine::Reset();
    GameObject* templ = BuildTemplate(50);
    for (auto _ : state) {
        GameObject* copy = Instantiate(templ);
        benchmark::DoNotOptimize(copy);
        state.PauseTiming();
        Destroy(copy);
        Engine::Frame(1.0f / 60.0f);
        state.ResumeTiming();
    }
    Engine::Reset();
}
BENCHMARK(BM_Instantiate50)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
