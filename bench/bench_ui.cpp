// Cost of routing a press through a full canvas, of laying the HUD out after a resize, of a
// press while scene bodies move, and of a scrolled list's layout.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

/// A canvas of `panels` panel groups, each with rows of buttons (image + button + label), so
/// that the canvas holds about `elements` drawn elements three levels deep.
Canvas* BuildCanvas(int elements, int panels) {
    Canvas* canvas = UIBuilder::ScreenCanvas("Canvas");
    const int perPanel = elements / panels;
    for (int p = 0; p < panels; ++p) {
        // Panels alternate between stretched and corner-anchored, as HUD layers are.
        const Anchor corner(Vector2(static_cast<float>(p % 3) * 0.5f, 1.0f));
        PanelGroup* panel = UIBuilder::Panel(canvas, {.name = "Panel" + std::to_string(p),
                                                      .anchor = p % 2 ? Anchor::Stretch : corner,
                                                      .pivot = Vector2(0.5f),
                                                      .size = p % 2 ? Vector2(-40, -40) : Vector2(600, 400),
                                                      .color = Color(1.0f)});
        for (int i = 1; i < perPanel; i += 2) {
            const Vector2 at{40.0f + static_cast<float>(i % 10) * 50.0f, -40.0f - static_cast<float>(i / 10) * 30.0f};
            UIBuilder::Button(panel, {.name = "Btn" + std::to_string(i),
                                      .anchor = Anchor::TopLeft,
                                      .pivot = Vector2(0.5f),
                                      .position = at,
                                      .size = Vector2(44, 24),
                                      .text = "<b>" + std::to_string(i) + "</b>"});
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

// A scroll list of 200 rows (a row group of a name, an amount and a button), laid out again after
// one row's text changed, as a results list updates; and the same pass with nothing changed.
void BM_ListLayoutAfterTextChange200(benchmark::State& state) {
    Engine::Reset();
    Log::SetStderrEnabled(false);
    Canvas* canvas = UIBuilder::ScreenCanvas("Canvas");
    ScrollView* scroll = UIBuilder::ScrollView(canvas, {.size = Vector2(900, 700)});
    scroll->content->GetComponent<VerticalLayoutGroup>()->SetSpacing(6);
    TextLabel* amount = nullptr;
    for (int i = 0; i < 200; ++i) {
        GameObject* row = UIBuilder::Object(scroll->content, {.size = Vector2(0, 64)});
        row->AddComponent<HorizontalLayoutGroup>()->SetSpacing(12);
        UIBuilder::Text(row, {.size = Vector2(400, 64), .text = "Bidder " + std::to_string(i)});
        amount = UIBuilder::Text(row, {.size = Vector2(200, 64), .text = "$0"});
        UIBuilder::Button(row, {.size = Vector2(160, 64), .text = "Sell"});
    }
    canvas->Rebuild();
    const bool change = state.range(0) != 0;
    int n = 0;
    for (auto _ : state) {
        if (change) amount->SetText("$" + std::to_string(++n));
        benchmark::DoNotOptimize(canvas->Rebuild().size());
    }
    state.counters["elements"] = static_cast<double>(canvas->Elements().size());
    Engine::Reset();
}
BENCHMARK(BM_ListLayoutAfterTextChange200)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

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
