// Cost of routing a press through a full canvas and of laying the HUD out after a resize.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UISystem.h"

using namespace engine;

namespace {

RectTransform* Make(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pos,
                    Vector2 size) {
    auto* go = GameObject::Create(name, parent, std::make_unique<RectTransform>());
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

/// A canvas of `panels` panel groups, each with rows of buttons (image + button + label), so
/// that the canvas holds about `elements` drawn elements three levels deep.
Canvas* BuildCanvas(int elements, int panels) {
    auto* root = GameObject::Create("Canvas", nullptr, std::make_unique<RectTransform>());
    Canvas* canvas = root->AddComponent<Canvas>();
    const int perPanel = elements / panels;
    for (int p = 0; p < panels; ++p) {
        // Panels alternate between stretched and corner-anchored, as HUD layers are.
        Vector2 aMin = p % 2 ? Vector2(0.0f) : Vector2(static_cast<float>(p % 3) * 0.5f, 1.0f);
        Vector2 aMax = p % 2 ? Vector2(1.0f) : aMin;
        RectTransform* panel = Make("Panel" + std::to_string(p), root->transform(), aMin, aMax, {0, 0},
                                    p % 2 ? Vector2(-40, -40) : Vector2(600, 400));
        panel->gameObject()->AddComponent<PanelGroup>();
        panel->gameObject()->AddComponent<Image>();
        for (int i = 1; i < perPanel; i += 2) {
            RectTransform* btn = Make("Btn" + std::to_string(i), panel, {0, 1}, {0, 1},
                                      {40.0f + static_cast<float>(i % 10) * 50.0f, -40.0f - static_cast<float>(i / 10) * 30.0f},
                                      {44, 24});
            btn->gameObject()->AddComponent<Image>();
            btn->gameObject()->AddComponent<Button>();
            RectTransform* label = Make("Label", btn, {0, 0}, {1, 1}, {0, 0}, {0, 0});
            label->gameObject()->AddComponent<TextLabel>()->SetText("<b>" + std::to_string(i) + "</b>");
        }
    }
    return canvas;
}

void BM_RoutePressAndRelease500(benchmark::State& state) {
    Engine::Reset();
    Log::SetStderrEnabled(false);
    Canvas* canvas = BuildCanvas(500, 10);
    canvas->Rebuild();
    // Tap the topmost button of the last panel, so the hit test walks most of the list.
    const UIElement& target = canvas->Elements()[canvas->Elements().size() - 2];
    Vector2 at = target.bounds.center();
    UISystem& ui = UISystem::Get();
    int clicks = 0;
    if (auto* b = target.object->GetComponent<Button>()) b->onClick.AddListener([&] { ++clicks; });
    for (auto _ : state) {
        ui.QueuePress(0, at);
        ui.QueueRelease(0, at);
        ui.ProcessQueued();
    }
    state.counters["elements"] = static_cast<double>(canvas->Elements().size());
    state.counters["clicked"] = clicks > 0 ? 1 : 0;
    Engine::Reset();
}
BENCHMARK(BM_RoutePressAndRelease500)->Unit(benchmark::kMicrosecond);

void BM_RoutePress500(benchmark::State& state) {
    Engine::Reset();
    Log::SetStderrEnabled(false);
    Canvas* canvas = BuildCanvas(500, 10);
    canvas->Rebuild();
    Vector2 at = canvas->Elements()[canvas->Elements().size() - 2].bounds.center();
    UISystem& ui = UISystem::Get();
    int id = 0;
    for (auto _ : state) {
        // A new finger each time, so every press is a fresh press (no pending release).
        ui.QueuePress(++id, at);
        ui.ProcessQueued();
    }
    state.counters["elements"] = static_cast<double>(canvas->Elements().size());
    Engine::Reset();
}
BENCHMARK(BM_RoutePress500)->Unit(benchmark::kMicrosecond);

// The hit test alone, on a canvas laid out once (as every event after the first of a frame).
void BM_HitTest500(benchmark::State& state) {
    Engine::Reset();
    Log::SetStderrEnabled(false);
    Canvas* canvas = BuildCanvas(500, 10);
    UISystem& ui = UISystem::Get();
    Vector2 at = canvas->Rebuild()[canvas->Elements().size() - 2].bounds.center();
    ui.Raycast(at);
    // Worst case: a point off every element, so all 500 are tested.
    const Vector2 miss = state.range(0) ? Vector2(-10.0f, -10.0f) : at;
    for (auto _ : state) benchmark::DoNotOptimize(ui.RaycastLastLayout(miss));
    Engine::Reset();
}
BENCHMARK(BM_HitTest500)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The layout pass alone (once a frame when pointers move, and for drawing).
void BM_LayoutPass500(benchmark::State& state) {
    Engine::Reset();
    Log::SetStderrEnabled(false);
    Canvas* canvas = BuildCanvas(500, 10);
    for (auto _ : state) benchmark::DoNotOptimize(canvas->Rebuild().size());
    Engine::Reset();
}
BENCHMARK(BM_LayoutPass500)->Unit(benchmark::kMicrosecond);

// A press each frame while 300 scene bodies are written back, as physics does in the town: the
// routing should keep its layout, since nothing in the interface moved.
void BM_PressWhileBodiesMove500(benchmark::State& state) {
    Engine::Reset();
    Log::SetStderrEnabled(false);
    Canvas* canvas = BuildCanvas(500, 10);
    std::vector<Transform*> bodies;
    for (int i = 0; i < 300; ++i) bodies.push_back(GameObject::Create("Body")->transform());
    Vector2 at = canvas->Rebuild()[canvas->Elements().size() - 2].bounds.center();
    UISystem& ui = UISystem::Get();
    const std::uint64_t passesBefore = ui.LayoutPasses();
    float y = 0.0f;
    int id = 0;
    for (auto _ : state) {
        y += 0.01f;
        for (Transform* t : bodies) t->SetPositionAndRotation({1.0f, y, 2.0f}, Math::Identity);
        ui.QueuePress(++id, at);
        ui.ProcessQueued();
    }
    state.counters["layoutsPerFrame"] =
        static_cast<double>(ui.LayoutPasses() - passesBefore) / static_cast<double>(state.iterations());
    Engine::Reset();
}
BENCHMARK(BM_PressWhileBodiesMove500)->Unit(benchmark::kMicrosecond);

void BM_HudLayoutAfterResize300(benchmark::State& state) {
    Engine::Reset();
    Log::SetStderrEnabled(false);
    Canvas* canvas = BuildCanvas(300, 6);
    UISystem& ui = UISystem::Get();
    bool small = false;
    for (auto _ : state) {
        small = !small;
        ui.SetScreenSize(small ? Vector2(1280, 720) : Vector2(2400, 1080));
    }
    state.counters["elements"] = static_cast<double>(canvas->Elements().size());
    Engine::Reset();
}
BENCHMARK(BM_HudLayoutAfterResize300)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
