// Frame time of the window at 1280x720, drawn for a few seconds: either 300 primitives casting
// shadows under a HUD of about 300 elements, or the gameplay town with its HUD seen from the
// player's spawn, from the truck driving in circles, from auction area 1 or from before the
// pawn shop. Run it under Xvfb
// (xvfb-run -a) with Mesa's software renderer; it prints the median frame and how it divides.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Places.h"
#include "engine/core/SceneManager.h"
#include "engine/host/SdlWindowRunner.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/VehicleButton.h"
#include "engine/physics/VehicleController.h"
#include "engine/physics/VehicleEnterExit.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/script/ScriptSubject.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIBuilder.h"
#include "src/game/GameManager.h"
#include "src/world/RegisterGame.h"
#include "src/world/TownRecord.h"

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

/// Puts the hooks round the physics step before anything else makes the physics system.
void HookPhysics() {
    Engine::System<BeforePhysics>();
    Engine::System<PhysicsSystem>();
    Engine::System<AfterPhysics>();
}

void BuildScene() {
    HookPhysics();
    GameObject* cam = GameObject::Create("Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetLocalPosition({0.0f, 8.0f, -22.0f});
    cam->transform()->LookAt({0.0f, 0.0f, 6.0f});
    cam->AddComponent<Camera>();
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetLocalEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<Light>();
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

/// Where the town is watched from: "spawn", "truck" (driving in circles), "area" or "pawn".
std::string townView = "spawn";
int townFrame = 0;

/// A fresh town past the tutorial, its saves in a folder of its own.
void BuildTown() {
    static const std::string dir = (std::filesystem::temp_directory_path() / "bidtown-bench-window").string();
    std::filesystem::remove_all(dir);
    DataFolder::SetOverride(dir);
    PlayerPrefs::SetInt("isTutorialCompleted", 1);
    bidtown::RegisterGame();
    HookPhysics();
    SceneManager::LoadScene(SceneManager::BuildIndexOf("Town"));
    townFrame = 0;
}

/// Walks the player up to the truck's driver's door (standing beside it, looking at it), gets
/// in, and holds the gas and a full left turn, so every frame moves the truck and its shadow.
void DriveTruck() {
    auto* record = bidtown::TownRecord::Instance();
    VehicleEnterExit* enterExit = record->vehicleEnterExit.Get();
    VehicleController* truck = bidtown::GameManager::Instance()->VehicleController();
    std::string why;
    Transform* player = ScriptSubject::Current(why);
    if (!enterExit || !truck || !player || enterExit->currentVehicle()) return;
    Transform* door = record->vehicleDoor->transform();
    // The door is on the truck's left; the player stands a metre out from it.
    Vector3 out = -truck->transform()->right();
    out.y = 0.0f;
    const Vector3 at = door->position() + glm::normalize(out) * 1.0f;
    ScriptSubject::MoveTo(player, {Vector3(at.x, player->position().y, at.z), Math::LookRotation(-out, Math::Up)});
    if (enterExit->eye) enterExit->eye->LookAt(door->position());
    enterExit->Interact();
    if (!enterExit->currentVehicle()) return;
    for (auto* button : {&truck->gasButton, &truck->leftButton}) {
        auto* held = GameObject::Create("Button")->AddComponent<VehicleButton>();
        held->SetHeld(true);
        *button = held;
    }
    truck->maxSteerAngle = 40.0f;
    truck->topSpeed = 30.0f;
}

bool BeforeTownFrame() {
    ++townFrame;
    if (townView == "truck") DriveTruck();
    if (townView == "area" && townFrame == 2) {
        std::string why;
        if (auto place = Places::Find("Area1Gate"); place)
            if (Transform* player = ScriptSubject::Current(why)) ScriptSubject::MoveTo(player, *place);
    }
    if (townView == "pawn" && townFrame == 2) {
        // In the middle of Main Street, looking west at the shop's front.
        std::string why;
        if (auto place = Places::Find("RoadShop"); place)
            if (Transform* player = ScriptSubject::Current(why))
                ScriptSubject::MoveTo(player, {place->position, Math::Euler({0.0f, -90.0f, 0.0f})});
    }
    return true;
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

}  // namespace

int main(int argc, char** argv) {
    // Arguments (all optional): seconds, objects, interface elements; or "town", seconds, the
    // view (spawn, truck, area, pawn) and a PNG to write the last frame to.
    const bool town = argc > 1 && std::strcmp(argv[1], "town") == 0;
    const int first = town ? 2 : 1;
    const float seconds = argc > first ? std::strtof(argv[first], nullptr) : 5.0f;
    if (town && argc > 3) townView = argv[3];
    if (!town && argc > 2) objectCount = std::atoi(argv[2]);
    if (!town && argc > 3) elementCount = std::atoi(argv[3]);
    Log::SetStderrEnabled(false);
    WindowRunOptions options;
    options.window.vsync = false;
    options.seconds = seconds;
    options.onStart = town ? BuildTown : BuildScene;
    if (town && argc > 4) options.screenshotPath = argv[4];
    if (town) options.beforeFrame = BeforeTownFrame;
    const double cpuStart = CpuSeconds();
    if (int code = SdlWindowRunner::Run(options); code != 0) return code;
    const double cpuMs = (CpuSeconds() - cpuStart) * 1000.0;
    const FrameTimings& t = SdlWindowRunner::lastTimings();
    const double busy = t.logicMs + t.drawMs + t.swapMs;
    // Physics per frame: its whole time over the frames (steps come 50 a second).
    const double physics = t.frames > 0 ? physicsMs / t.frames : 0.0;
    if (town)
        std::printf("the town from the %s: %d frames over %.1f s at 1280x720\n", townView.c_str(), t.frames, seconds);
    else
        std::printf("%d objects, %d interface elements: %d frames over %.1f s at 1280x720\n", objectCount, elementCount,
                    t.frames, seconds);
    std::printf("median frame %.2f ms, p90 %.2f ms (budget 16.7 ms)\n", t.medianFrameMs, t.p90FrameMs);
    std::printf("  logic      %.2f ms (%.0f%%), of which physics %.2f ms on average\n", t.logicMs, 100.0 * t.logicMs / busy,
                physics);
    std::printf("  draw (CPU) %.2f ms (%.0f%%)\n", t.drawMs, 100.0 * t.drawMs / busy);
    std::printf("  GPU finish %.2f ms (%.0f%%)\n", t.swapMs, 100.0 * t.swapMs / busy);
    // Every thread's processor time, the software renderer's too: steadier than the wall
    // clock on a busy machine.
    std::printf("processor time of all threads %.1f ms a frame\n", t.frames > 0 ? cpuMs / t.frames : 0.0);
    Engine::Reset();
    return 0;
}
