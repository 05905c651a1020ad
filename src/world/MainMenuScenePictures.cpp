/*
 * Builds six small models out of primitive shapes and hands them to the picture renderer under
 * their sprite names. A single table pairs a sprite name with the function that builds its model:
 * Request walks it to create and queue the models, and Has searches it, so the two agree on which
 * names exist. The builders add their parts under the transform they are given and share no state.
 * The models are kept in the template scene, apart from the scene being played.
 */
#include "src/world/MainMenuScenePictures.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/host/PictureRequests.h"
#include "src/world/Scenery.h"
#include "src/world/WorldKit.h"

using namespace engine;

namespace bidtown {
namespace {

// The picture camera looks along +Z, down and to the right, so fronts turn to -Z.
const Color kTyre{0.12f, 0.12f, 0.13f, 1.0f};
const Color kMetal{0.70f, 0.72f, 0.76f, 1.0f};

// The cylinder's length lies along its own Y axis, so the width goes in the middle of the size.
// The quarter turn about Z then lays that axis along X, which makes it the axle.
void Wheel(Transform* t, Vector3 at, float diameter, float width) {
    WorldKit::Shape(PrimitiveType::Cylinder, "Wheel", t, at, {diameter, width, diameter}, kTyre)
        ->transform()
        ->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
}

// The nose lies at -Z, towards the camera, and the driver sits just in front of the seat. Wheels
// 0.6 across are centred at 0.3, so they touch the ground at 0.
void Kart(Transform* t) {
    WorldKit::Shape(PrimitiveType::Box, "Body", t, {0.0f, 0.35f, 0.0f}, {1.3f, 0.3f, 2.2f}, {0.90f, 0.20f, 0.18f, 1.0f});
    WorldKit::Shape(PrimitiveType::Box, "Nose", t, {0.0f, 0.32f, -1.25f}, {1.6f, 0.12f, 0.35f}, {0.98f, 0.75f, 0.15f, 1.0f});
    WorldKit::Shape(PrimitiveType::Box, "Seat", t, {0.0f, 0.7f, 0.45f}, {0.7f, 0.5f, 0.25f}, {0.15f, 0.15f, 0.2f, 1.0f});
    WorldKit::Shape(PrimitiveType::Sphere, "Driver", t, {0.0f, 1.1f, 0.2f}, Vector3(0.55f), {0.25f, 0.55f, 0.95f, 1.0f});
    for (float x : {-0.8f, 0.8f})
        for (float z : {-0.75f, 0.75f}) Wheel(t, {x, 0.3f, z}, 0.6f, 0.35f);
}

void Train(Transform* t) {
    const Color green{0.20f, 0.58f, 0.32f, 1.0f};
    // Turned about X rather than Z, so its 2.2 length runs front to back: from -1.5 to 0.7, ending
    // 0.1 inside the cab, whose front is at 0.6. The overlap leaves no gap.
    WorldKit::Shape(PrimitiveType::Cylinder, "Boiler", t, {0.0f, 1.0f, -0.4f}, {1.0f, 2.2f, 1.0f}, green)
        ->transform()
        ->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    WorldKit::Shape(PrimitiveType::Box, "Cab", t, {0.0f, 1.25f, 1.1f}, {1.2f, 1.5f, 1.0f}, {0.85f, 0.22f, 0.18f, 1.0f});
    WorldKit::Shape(PrimitiveType::Box, "Roof", t, {0.0f, 2.05f, 1.1f}, {1.4f, 0.12f, 1.2f}, kTyre);
    WorldKit::Shape(PrimitiveType::Cylinder, "Chimney", t, {0.0f, 1.75f, -1.1f}, {0.35f, 0.7f, 0.35f}, kTyre);
    WorldKit::Shape(PrimitiveType::Box, "Frame", t, {0.0f, 0.45f, 0.2f}, {1.1f, 0.2f, 3.2f}, kTyre);
    for (float x : {-0.6f, 0.6f})
        for (float z : {-1.1f, 0.0f, 1.1f}) Wheel(t, {x, 0.4f, z}, 0.75f, 0.15f);
}

void Castle(Transform* t) {
    const Color stone{0.74f, 0.72f, 0.68f, 1.0f};
    WorldKit::Shape(PrimitiveType::Box, "Keep", t, {0.0f, 1.0f, 0.3f}, {2.0f, 2.0f, 1.4f}, stone);
    for (float x : {-1.2f, 1.2f}) {
        WorldKit::Shape(PrimitiveType::Cylinder, "Tower", t, {x, 1.3f, 0.0f}, {0.9f, 2.6f, 0.9f}, stone);
        WorldKit::Shape(PrimitiveType::Cylinder, "TowerTop", t, {x, 2.7f, 0.0f}, {1.05f, 0.25f, 1.05f},
                       {0.55f, 0.53f, 0.50f, 1.0f});
    }
    // The keep's front face is at 0.3 - 0.7 = -0.4. The gate reaches out to -0.445, so it shows in
    // front of the stone instead of sharing its plane and flickering.
    WorldKit::Shape(PrimitiveType::Box, "Gate", t, {0.0f, 0.55f, -0.42f}, {0.7f, 1.1f, 0.05f}, {0.40f, 0.25f, 0.12f, 1.0f});
    WorldKit::Shape(PrimitiveType::Cylinder, "Pole", t, {0.0f, 2.6f, 0.3f}, {0.06f, 1.2f, 0.06f}, kTyre);
    // Centred half its width from the pole, so its inner edge meets the pole at x = 0. Its top,
    // 3.2, is level with the pole's.
    WorldKit::Shape(PrimitiveType::Box, "Flag", t, {0.3f, 3.0f, 0.3f}, {0.6f, 0.4f, 0.04f}, {0.85f, 0.15f, 0.20f, 1.0f});
}

void Temple(Transform* t) {
    const Color marble{0.95f, 0.92f, 0.84f, 1.0f};
    WorldKit::Shape(PrimitiveType::Box, "Steps", t, {0.0f, 0.15f, 0.0f}, {3.0f, 0.3f, 2.0f}, {0.85f, 0.82f, 0.74f, 1.0f});
    // Columns 1.8 tall centred at 1.2 fill the space from the top of the steps, 0.3, to the
    // underside of the beam, 2.1. A change to one of the three heights has to be carried to the
    // others.
    for (float x : {-1.1f, -0.37f, 0.37f, 1.1f})
        WorldKit::Shape(PrimitiveType::Cylinder, "Column", t, {x, 1.2f, -0.6f}, {0.32f, 1.8f, 0.32f}, marble);
    WorldKit::Shape(PrimitiveType::Box, "Cella", t, {0.0f, 1.2f, 0.3f}, {2.2f, 1.8f, 1.0f}, {0.90f, 0.72f, 0.50f, 1.0f});
    WorldKit::Shape(PrimitiveType::Box, "Beam", t, {0.0f, 2.25f, 0.0f}, {2.8f, 0.3f, 1.8f}, marble);
    // The slabs tilt opposite ways so that their inner ends rise to a ridge: the right one (side
    // 1) turns by -18 degrees, the left one by +18. Being 1.6 wide and 0.7 off centre, they cross
    // slightly in the middle and close the ridge.
    for (int side : {-1, 1})
        WorldKit::Shape(PrimitiveType::Box, "Roof", t, {side * 0.7f, 2.6f, 0.0f}, {1.6f, 0.15f, 1.9f},
                       {0.78f, 0.35f, 0.22f, 1.0f})
            ->transform()
            ->SetLocalEulerAngles({0.0f, 0.0f, -side * 18.0f});
}

void Gamepad(Transform* parent) {
    // Tipped towards the camera, so its face with the buttons shows rather than its edge.
    Transform* t = Scenery::Piece(parent, "Pad", Vector3(0.0f), 0.0f)->transform();
    // The tilt sits on a node of its own, so the parts below can be placed as if the pad lay flat
    // and the model's root stays unturned.
    t->SetLocalEulerAngles({-50.0f, 0.0f, 0.0f});
    const Color body{0.20f, 0.22f, 0.28f, 1.0f};
    WorldKit::Shape(PrimitiveType::Box, "Body", t, {0.0f, 0.5f, 0.0f}, {2.2f, 0.45f, 1.1f}, body);
    for (float x : {-1.1f, 1.1f})
        WorldKit::Shape(PrimitiveType::Sphere, "Grip", t, {x, 0.5f, 0.25f}, {0.9f, 0.45f, 1.2f}, body);
    // Two bars at the same place with their X and Z sizes swapped make the cross.
    WorldKit::Shape(PrimitiveType::Box, "PadH", t, {-0.8f, 0.72f, 0.0f}, {0.55f, 0.1f, 0.18f}, kMetal);
    WorldKit::Shape(PrimitiveType::Box, "PadV", t, {-0.8f, 0.72f, 0.0f}, {0.18f, 0.1f, 0.55f}, kMetal);
    // A diamond around (0.8, 0), with each button 0.2 from that centre.
    const std::pair<Vector3, Color> buttons[] = {
        {{0.8f, 0.72f, -0.2f}, {0.24f, 0.75f, 0.36f, 1.0f}}, {{1.0f, 0.72f, 0.0f}, {0.90f, 0.25f, 0.25f, 1.0f}},
        {{0.6f, 0.72f, 0.0f}, {0.20f, 0.50f, 0.95f, 1.0f}},  {{0.8f, 0.72f, 0.2f}, {0.98f, 0.80f, 0.18f, 1.0f}}};
    for (const auto& [at, color] : buttons) WorldKit::Shape(PrimitiveType::Cylinder, "Button", t, at, {0.18f, 0.1f, 0.18f}, color);
}

void Blocks(Transform* t) {
    // Three unit cubes stand on the ground, and the fourth, centred at 1.5, rests on top of them
    // at height 1. Its place at z = 0.3 overlaps all three.
    const std::pair<Vector3, Color> blocks[] = {
        {{-0.6f, 0.5f, 0.0f}, {0.16f, 0.45f, 0.80f, 1.0f}}, {{0.6f, 0.5f, 0.0f}, {0.95f, 0.55f, 0.12f, 1.0f}},
        {{0.0f, 0.5f, 0.9f}, {0.55f, 0.35f, 0.85f, 1.0f}},  {{0.0f, 1.5f, 0.3f}, {0.25f, 0.72f, 0.40f, 1.0f}}};
    for (const auto& [at, color] : blocks) WorldKit::Shape(PrimitiveType::Box, "Block", t, at, Vector3(1.0f), color);
}

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
// A new picture needs a builder and an entry here, and nothing else in these functions.
const std::vector<std::pair<std::string, std::function<void(Transform*)>>>& Models() {
    static const std::vector<std::pair<std::string, std::function<void(Transform*)>>> models = {
        {"GameKart", Kart},     {"GameTrain", Train},     {"GameCastle", Castle},
        {"GameTemple", Temple}, {"GameGamepad", Gamepad}, {"GameBlocks", Blocks},
    };
    return models;
}

}  // namespace

void MainMenuScenePictures::Request() {
    // The models stay in the template scene to be drawn; one set per template scene.
    static Ref<GameObject> first;
    // An object is tested rather than a flag, so the set is built again once the first model is
    // gone with its scene.
    if (first) return;
    // Stays in force until the function returns, so the roots and the parts the builders create
    // all land in the template scene.
    Scene::CreationScope templates(SceneManager::TemplateScene());
    for (const auto& [sprite, build] : Models()) {
        GameObject* root = GameObject::Create(sprite + "Model");
        build(root->transform());
        // The first root stands for the whole set in the guard above.
        if (!first) first = root;
        // Queued after its builder has run, so the request gets a complete model.
        PictureRequests::Add(sprite, root);
    }
}

// Exact match on the sprite name: "GameKart" is found, the object name "GameKartModel" is not. It
// reads the table alone, so it can be asked before Request has run.
bool MainMenuScenePictures::Has(const std::string& sprite) {
    const auto& models = Models();
    return std::any_of(models.begin(), models.end(), [&](const auto& m) { return m.first == sprite; });
}

}  // namespace bidtown
