/*
 * Gives StateReader a function for each engine value name, and ScriptConditions later reads those
 * values by name. The functions capture nothing: every read looks up the active scene, the player
 * or the canvases afresh, so no pointer is kept across a scene change. Where the object a value
 * needs is absent, the function gives JSON null instead of a made-up zero, and an order test on
 * null does not hold.
 */
#include "engine/script/EngineStateValues.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/VehicleController.h"
#include "engine/physics/VehicleEnterExit.h"
#include "engine/script/ScriptSubject.h"
#include "engine/script/StateReader.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

using nlohmann::json;

// Judges a group by the alpha that PanelGroup::StateOf works out for its object, not by the
// group's own alpha(). Any alpha above 0 counts, so a panel halfway through a fade is listed.
// Names are bare and may repeat.
json VisiblePanels() {
    json names = json::array();
    for (Canvas* canvas : UISystem::Get().ScreenCanvases())
        for (PanelGroup* group : canvas->gameObject()->GetComponentsInChildren<PanelGroup>())
            if (group->enabled() && PanelGroup::StateOf(group->gameObject()).alpha > 0.0f)
                names.push_back(group->gameObject()->name());
    return names;
}

/// Buttons held by some pointer now, in tree order.
json PressedButtons() {
    json names = json::array();
    for (Canvas* canvas : UISystem::Get().ScreenCanvases())
        for (Button* button : canvas->gameObject()->GetComponentsInChildren<Button>())
            if (button->isPressed()) names.push_back(button->gameObject()->name());
    return names;
}

/// The vehicle the player drives, or null.
VehicleController* DrivenVehicle() {
    GameObject* player = ScriptSubject::Player();
    // A player without a VehicleEnterExit gives null, just like one on foot.
    auto* seat = player ? player->GetComponentInChildren<VehicleEnterExit>() : nullptr;
    return seat ? seat->currentVehicle() : nullptr;
}

/// A value of the driven vehicle, null while the player walks.
template <class F>
json OfVehicle(F read) {
    // `read` runs only when there is a vehicle, so the lambdas passed in can take a reference and
    // need no null check.
    VehicleController* vehicle = DrivenVehicle();
    return vehicle ? StateReader::Number(read(*vehicle)) : json();
}

json Position(const Vector3& p) {
    return json::array({StateReader::Number(p.x), StateReader::Number(p.y), StateReader::Number(p.z)});
}

}  // namespace

void EngineStateValues::Register() {
    StateReader::Add("scene", [] {
        Scene* scene = SceneManager::GetActiveScene();
        return scene ? json(scene->name()) : json();
    });
    StateReader::Add("time", [] { return StateReader::Number(Time::time()); });
    StateReader::Add("realTime", [] { return StateReader::Number(Time::unscaledTime()); });
    StateReader::Add("frame", [] { return json(Time::frameCount()); });
    StateReader::Add("timeScale", [] { return StateReader::Number(Time::timeScale()); });
    StateReader::Add("ui.canvases", [] {
        json names = json::array();
        for (Canvas* canvas : UISystem::Get().ScreenCanvases()) names.push_back(canvas->gameObject()->name());
        return names;
    });
    StateReader::Add("ui.panels", [] { return VisiblePanels(); });
    StateReader::Add("ui.pressed", [] { return PressedButtons(); });
    StateReader::Add("player.position", [] {
        GameObject* player = ScriptSubject::Player();
        return player ? Position(player->transform()->position()) : json();
    });
    StateReader::Add("player.inVehicle", [] {
        GameObject* player = ScriptSubject::Player();
        // Three outcomes: null without a player, false on foot or without a seat component, true
        // while driving.
        if (!player) return json();
        auto* seat = player->GetComponentInChildren<VehicleEnterExit>();
        return json(seat && seat->currentVehicle() != nullptr);
    });
    StateReader::Add("player.yaw", [] {
        GameObject* player = ScriptSubject::Player();
        if (!player) return json();
        // Folds any angle into -180 to 180: 270 becomes -90. Exact halves go to the even multiple
        // of 360, so 180 stays 180 but 540 becomes -180; the next line turns that into 180, giving
        // one heading one value.
        const float yaw = std::remainder(player->transform()->eulerAngles().y, 360.0f);
        return StateReader::Number(yaw == -180.0f ? 180.0f : yaw);
    });
    StateReader::Add("vehicle.speed", [] { return OfVehicle([](const VehicleController& v) { return v.speed; }); });
    StateReader::Add("vehicle.throttle", [] { return OfVehicle([](const VehicleController& v) { return v.throttleInput; }); });
    StateReader::Add("vehicle.brake", [] { return OfVehicle([](const VehicleController& v) { return v.brakeInput; }); });
    StateReader::Add("vehicle.steer", [] { return OfVehicle([](const VehicleController& v) { return v.steerInput; }); });
}

}  // namespace engine
