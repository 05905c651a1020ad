/*
 * Checks the rule for changing speed as plain arithmetic, then the whole controller on a flat
 * floor, fed through its InputState. The walking test holds the stick until the speed lands
 * exactly on its target; the footstep test counts the plays of the step clip that the audio system
 * recorded. Two frames run in SetUp, so that the ground check has had its turn before a test
 * starts.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/InputState.h"
#include "src/player/FirstPersonController.h"
#include "support/ProgressTest.h"

using namespace bidtown;
using namespace engine;

namespace {

class FirstPersonControllerTest : public testing_support::ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        sounds = MakeSounds();
        GameObject* floor = GameObject::Create("Floor");
        floor->transform()->SetPosition({0.0f, -0.5f, 0.0f});
        // One metre thick and centred at -0.5, so its top lies at height 0, just under the
        // player's feet at 0.05.
        floor->AddComponent<BoxCollider>()->size = {200.0f, 1.0f, 200.0f};
        GameObject* player = GameObject::Create("Player");
        player->SetLayer(8);
        player->transform()->SetPosition({0.0f, 0.05f, 0.0f});
        auto* capsule = player->AddComponent<CharacterController>();
        capsule->height = 1.8f;
        capsule->radius = 0.35f;
        capsule->center = {0.0f, 0.9f, 0.0f};
        input = player->AddComponent<InputState>();
        mover = player->AddComponent<FirstPersonController>();
        // Every layer but 8, the player's own; otherwise the ground check could hit the capsule
        // and report ground in mid-air.
        mover->GroundLayers = ~(1 << 8);
        Frames(2);
    }
    int FootSteps() const { return audio().CountPlays(sounds->audioClips[SoundManager::FootStepSlot]->name); }

    SoundManager* sounds = nullptr;
    InputState* input = nullptr;
    FirstPersonController* mover = nullptr;
};

}  // namespace

TEST(FirstPersonControllerSpeed, SettlesOnTheTargetOrStepsToThousandths) {
    struct Row { const char* name; float current, target, magnitude, dt, rate, expected; };
    // The step goes from current towards target x magnitude by dt x rate, at most the whole way,
    // and is rounded to thousandths. For the half stick that is 0 towards 2 by 0.5, giving 1. The
    // tiny sticks give 0.0025 and 0.0035, and halves go to the even digit. Their goals lie within
    // 0.1 of rest and still do not snap, so the snap compares with the full target.
    const Row rows[] = {
        {"within 0.1 below snaps to the target", 3.91f, 4.0f, 1.0f, 0.016f, 10.0f, 4.0f},
        {"within 0.1 above snaps to the target", 6.09f, 6.0f, 1.0f, 0.016f, 10.0f, 6.0f},
        {"from rest a sixtieth of a second's step", 0.0f, 4.0f, 1.0f, 1.0f / 60.0f, 10.0f, 0.667f},
        {"a half stick aims at half the speed", 0.0f, 4.0f, 0.5f, 0.05f, 10.0f, 1.0f},
        {"a half thousandth goes down to the even 0.002", 0.0f, 4.0f, 0.00125f, 0.5f, 1.0f, 0.002f},
        {"a half thousandth goes up to the even 0.004", 0.0f, 4.0f, 0.00175f, 0.5f, 1.0f, 0.004f},
        {"a long frame jumps the whole way", 1.0f, 6.0f, 1.0f, 0.5f, 10.0f, 6.0f},
        {"stopping steps down", 4.0f, 0.0f, 1.0f, 0.05f, 10.0f, 2.0f},
    };
    for (const Row& r : rows)
        EXPECT_FLOAT_EQ(FirstPersonController::SettleSpeed(r.current, r.target, r.magnitude, r.dt, r.rate), r.expected) << r.name;
}

TEST_F(FirstPersonControllerTest, WalkingSettlesExactlyOnFourAndSprintingOnSix) {
    ASSERT_TRUE(mover->Grounded) << "the ground check should find the floor and not the player's own capsule";
    input->MoveInput({0.0f, 1.0f});
    Seconds(1.0f);
    // Exact equality holds because of the snap; easing alone would leave the speed slightly short.
    EXPECT_EQ(mover->_speed, 4.0f);
    input->SprintInput(true);
    Seconds(1.0f);
    EXPECT_EQ(mover->_speed, 6.0f);
    EXPECT_GT(mover->transform()->position().z, 5.0f);
    input->MoveInput({0.0f, 0.0f});
    Seconds(0.5f);
    EXPECT_EQ(mover->_speed, 0.0f);
}

TEST_F(FirstPersonControllerTest, FootstepsNeverOverlapAndRestartAfterTheVehicle) {
    const float clip = sounds->GetAuidioClipLength(SoundManager::FootStepSlot);
    input->MoveInput({0.0f, 1.0f});
    Frames(1);
    ASSERT_EQ(FootSteps(), 1);
    // Just before the clip and its gap are over, no second step; just after, one.
    Seconds(clip + 0.35f - 0.05f);
    EXPECT_EQ(FootSteps(), 1);
    Seconds(0.1f);
    EXPECT_EQ(FootSteps(), 2);
    const auto& plays = audio().plays();
    // Looks at neighbouring plays of one clip, with a millisecond allowed for rounding.
    for (std::size_t i = 1; i < plays.size(); ++i)
        if (plays[i].clip == plays[i - 1].clip) {
            EXPECT_GE(plays[i].time - plays[i - 1].time, clip + 0.35f - 1e-3);
        }

    // Switched off mid-step (getting into the truck) and back on: the steps go on.
    mover->SetEnabled(false);
    mover->SetEnabled(true);
    // Counted after switching back on, with the stick still held, so the one new step belongs to
    // the next frame: the old wait does not carry over.
    const int before = FootSteps();
    Frames(1);
    EXPECT_EQ(FootSteps(), before + 1);
}
