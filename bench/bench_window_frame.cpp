// Frame time of the window at 1280x720: 300 primitives casting shadows under a HUD of about
// 300 elements, drawn for a few seconds. Run it under Xvfb (xvfb-run -a) with Mesa's
// software renderer; it prints the median frame and how the frame divides.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/host/SdlWindowRunner.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIBuilder.h"

using namespace engine;

namespace {

int objectCount = 300;

/// Time of the physics step, read between two systems hooked in around the physics system.
double physicsMs = 0.0;
std::chrono::steady_clock::time_point stepStart;
struct BeforePhysics : EngineSystem {
    void FixedStep(float) override { stepStart = std::chrono::steady_clock::now(); }
};
struct AfterPhysics : EngineSystem {
    void FixedStep(float) override {
        physicsMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - stepStart).count();
    }
};
int elementCount = 300;

void BuildScene() {
    GameObject* cam = GameObject::Create("Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetLocalPosition({0.0f, 8.0f, -22.0f});
    cam->transform()->LookAt({0.0f, 0.0f, 6.0f});
    cam->AddComponent<Camera>();
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetLocalEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<Light>();
    Engine::System<BeforePhysics>();
    Engine::System<PhysicsSystem>();
    Engine::System<AfterPhysics>();
    GameObject* ground = MeshRenderer::CreatePrimitive(PrimitiveType::Plane, "Ground");
    ground->transform()->SetLocalScale({10.0f, 1.0f, 10.0f});
    ground->AddComponent<BoxCollider>()->size = {10.0f, 0.02f, 10.0f};
    const PrimitiveType kinds[] = {PrimitiveType::Box, PrimitiveType::Sphere, PrimitiveType::Cylinder, PrimitiveType::Capsule};
    for (int i = 0; i < objectCount; ++i) {
        GameObject* go = MeshRenderer::CreatePrimitive(kinds[i % 4], "Prop");
        go->transform()->SetLocalPosition({(i % 20) * 2.0f - 19.0f, 1.0f, (i / 20) * 2.5f - 4.0f});
        go->GetComponent<MeshRenderer>()->material()->SetColor({0.3f + 0.7f * ((i * 37) % 100) / 100.0f, 0.5f, 0.4f, 1.0f});
        // Every prop is a body dropped onto the ground, so the frame pays for physics too.
        go->transform()->SetLocalPosition(go->transform()->localPosition() + Vector3(0.0f, 0.5f + (i % 7) * 0.3f, 0.0f));
        go->AddComponent<BoxCollider>();
        go->AddComponent<Rigidbody>();
    }

    Canvas* hud = UIBuilder::ScreenCanvas("HUD");
    const Vector2 size{118.0f, 46.0f};
    for (int i = 0; i < elementCount; ++i) {
        const Vector2 at{20.0f + (i % 15) * 125.0f, -20.0f - (i / 15) * 52.0f};
        if (i % 3 == 0) {
            UIBuilder::Text(hud, {.anchor = Anchor::TopLeft, .position = at, .size = size,
                                  .text = "<b>$" + std::to_string(100 + i) + "</b> bid", .fontSize = 26.0f});
        } else {
            UIBuilder::Image(hud, {.anchor = Anchor::TopLeft, .position = at, .size = size,
                                   .sprite = i % 3 == 1 ? "PanelSmall" : "Cash", .color = Color(1.0f, 1.0f, 1.0f, 0.8f)});
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Arguments (all optional): seconds, objects, interface elements.
    const float seconds = argc > 1 ? std::strtof(argv[1], nullptr) : 5.0f;
    if (argc > 2) objectCount = std::atoi(argv[2]);
    if (argc > 3) elementCount = std::atoi(argv[3]);
    Log::SetStderrEnabled(false);
    WindowRunOptions options;
    options.window.vsync = false;
    options.seconds = seconds;
    options.onStart = BuildScene;
    if (int code = SdlWindowRunner::Run(options); code != 0) return code;
    const FrameTimings& t = SdlWindowRunner::lastTimings();
    const double busy = t.logicMs + t.drawMs + t.swapMs;
    // Physics per frame: its whole time over the frames (steps come 50 a second).
    const double physics = t.frames > 0 ? physicsMs / t.frames : 0.0;
    std::printf("%d objects, %d interface elements: %d frames over %.1f s at 1280x720\n", objectCount, elementCount,
                t.frames, seconds);
    std::printf("median frame %.2f ms (budget 16.7 ms)\n", t.medianFrameMs);
    std::printf("  logic      %.2f ms (%.0f%%), of which physics %.2f ms on average\n", t.logicMs, 100.0 * t.logicMs / busy,
                physics);
    std::printf("  draw (CPU) %.2f ms (%.0f%%)\n", t.drawMs, 100.0 * t.drawMs / busy);
    std::printf("  GPU finish %.2f ms (%.0f%%)\n", t.swapMs, 100.0 * t.swapMs / busy);
    Engine::Reset();
    return 0;
}
