#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "src/game/GameManager.h"
#include "src/game/PrefManager.h"
#include "src/player/CameraLook.h"
#include "src/tutorial/TutorialManager.h"
#include "support/EngineTest.h"

using namespace bidtown;
using namespace engine;

namespace {

/// A player body with a camera holder, looked at by CameraLook with the stored sensitivity 10;
/// one drag event is sent inside a frame, so its frame time is 1/60 s.
class CameraLookTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PrefManager::SetLookSensitivityValue(10.0f);
        director = GameObject::Create("Director")->AddComponent<GameManager>();
        GameObject* body = GameObject::Create("Player");
        GameObject* holder = GameObject::Create("CameraHolder", body->transform());
        look = body->AddComponent<CameraLook>();
        look->player = body->transform();
        look->vCam = holder->transform();
        Frames(1);
        look->OnLookPress();
    }
    /// A drag of `pixels` (x right, y up) with the frame time the drags of a frame see.
    void Drag(Vector2 pixels) {
        Frames(1);
        look->OnLookDrag(pixels);
    }
    /// Pixels that turn by `degrees` at sensitivity 10 and 60 frames a second.
    static float PixelsFor(float degrees) { return degrees / (10.0f * Time::deltaTime()); }
    float Pitch() const {
        float x = look->vCam->eulerAngles().x;
        return x > 180.0f ? x - 360.0f : x;
    }

    GameManager* director = nullptr;
    CameraLook* look = nullptr;
};

}  // namespace

TEST_F(CameraLookTest, StartsFromTheStoredSensitivityAndTurnsBodyAndTiltsCamera) {
    EXPECT_EQ(look->rotationSpeed, 10.0f);
    Drag({PixelsFor(30.0f), -PixelsFor(20.0f)});
    EXPECT_NEAR(look->player->eulerAngles().y, 30.0f, 0.01f);
    EXPECT_NEAR(look->verticalRotation, 20.0f, 0.01f) << "dragging down looks down";
    EXPECT_NEAR(Pitch(), 20.0f, 0.01f);
    EXPECT_NEAR(look->vCam->eulerAngles().y, 30.0f, 0.01f);
}

TEST_F(CameraLookTest, LookLimitsWithAndWithoutACarriedItem) {
    struct Row { const char* name; float picked; float dragDegrees; float expected; };
    const Row rows[] = {
        {"down stops at 60", 0.0f, -90.0f, 60.0f},
        {"up stops at 60", 0.0f, 90.0f, -60.0f},
        {"carrying, down stops at 32", 32.0f, -90.0f, 32.0f},
        {"carrying, up still stops at 60", 32.0f, 90.0f, -60.0f},
    };
    for (const Row& r : rows) {
        look->verticalRotation = 0.0f;
        look->SetPickedDownwardRotationLimit(r.picked);
        Drag({0.0f, PixelsFor(r.dragDegrees)});
        EXPECT_NEAR(look->verticalRotation, r.expected, 1e-3f) << r.name;
        EXPECT_NEAR(Pitch(), r.expected, 0.01f) << r.name;
    }
    // Tilted down to 60 when an item is picked: the next drag, however small, clamps to 32.
    look->SetPickedDownwardRotationLimit(0.0f);
    Drag({0.0f, -PixelsFor(150.0f)});
    ASSERT_NEAR(look->verticalRotation, 60.0f, 1e-3f);
    look->SetPickedDownwardRotationLimit(32.0f);
    Drag({0.0f, -1.0f});
    EXPECT_NEAR(look->verticalRotation, 32.0f, 1e-3f);
    // After the drop it can look down to 60 again.
    look->SetPickedDownwardRotationLimit(0.0f);
    Drag({0.0f, -PixelsFor(90.0f)});
    EXPECT_NEAR(look->verticalRotation, 60.0f, 1e-3f);
}

TEST_F(CameraLookTest, OnlyAFingerDownAndNoVehicleButtonWaitTurnTheView) {
    director->vehicleInteractBtnInTutorial = true;
    Drag({PixelsFor(30.0f), 0.0f});
    EXPECT_NEAR(look->player->eulerAngles().y, 0.0f, 1e-3f) << "the tutorial's vehicle button wait freezes the look";
    director->vehicleInteractBtnInTutorial = false;
    look->OnLookRelease();
    Drag({PixelsFor(30.0f), 0.0f});
    EXPECT_NEAR(look->player->eulerAngles().y, 0.0f, 1e-3f) << "a drag after the release turned the view";
    look->OnLookPress();
    look->SetEnabled(false);
    Drag({PixelsFor(30.0f), 0.0f});
    EXPECT_NEAR(look->player->eulerAngles().y, 0.0f, 1e-3f) << "switched off for driving, the look still turned the body";
}

TEST_F(CameraLookTest, ReportsTheFirstLookOverTwoDegreesToTheTutorialOnce) {
    auto* tutorial = GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    // Only its flags are used here: its own steps stay out of the counts.
    tutorial->SetEnabled(false);
    int reports = 0;
    TutorialManager::onTutorialNextStep.Add(tutorial, [&](int step, bool increase) {
        EXPECT_EQ(step, 0);
        EXPECT_TRUE(increase);
        ++reports;
    });
    Drag({PixelsFor(2.0f), -PixelsFor(1.5f)});
    EXPECT_EQ(reports, 0) << "2 degrees of turn and 1.5 of tilt are not yet a look";
    Drag({0.0f, -PixelsFor(0.6f)});
    EXPECT_EQ(reports, 1) << "the tilt has passed 2 degrees";
    EXPECT_TRUE(tutorial->hasPlayerLooked);
    Drag({PixelsFor(20.0f), 0.0f});
    EXPECT_EQ(reports, 1);

    // A store past the tutorial reports nothing.
    tutorial->hasPlayerLooked = false;
    PrefManager::SetIsTutorialCompleted(1);
    Drag({PixelsFor(20.0f), 0.0f});
    EXPECT_EQ(reports, 1);
    TutorialManager::onTutorialNextStep.Clear();
}
