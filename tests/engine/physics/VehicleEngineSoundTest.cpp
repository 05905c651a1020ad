/*
 * Drives a truck's speed and sound mode by hand and checks what reaches the silent audio backend:
 * which loops play, how loud and at what pitch. Drive writes the vehicle's fields and runs one
 * frame so the sound component can act on them; Heard then reads a source's record back from the
 * backend. One test covers the mix across speeds, the other starting, disabling and copying.
 */
#include "support/EngineTest.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/physics/VehicleController.h"
#include "engine/physics/VehicleEngineSound.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// No body under the truck, so the controller's step leaves the state the test writes alone.
class VehicleEngineSoundTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* truck = GameObject::Create("Truck");
        vehicle = truck->AddComponent<VehicleController>();
        vehicle->topSpeed = 100.0f;
        sound = truck->AddComponent<VehicleEngineSound>();
    }
    const SourceRecord& Heard(const Ref<AudioSource>& source) {
        // Static because the function returns a reference: a source the backend has no record of
        // still yields an object that outlives the call.
        static const SourceRecord none;
        const SourceRecord* r = Audio::silent()->Find(source->id());
        return r ? *r : none;
    }
    void Drive(float kmh, EngineSoundMode mode) {
        vehicle->engineSoundMode = mode;
        vehicle->speed = kmh;
        // The blend is left unclamped: 140 km/h writes 1.4, and the table still expects the
        // top-speed mix.
        vehicle->engineSoundBlend = mode == EngineSoundMode::Off ? 0.0f : kmh / vehicle->topSpeed;
        Frames(1);
    }
    VehicleController* vehicle = nullptr;
    VehicleEngineSound* sound = nullptr;
};

}  // namespace

TEST_F(VehicleEngineSoundTest, CrossFadesTheLoopsAndRaisesTheirPitchWithSpeed) {
    ASSERT_TRUE(sound->idleSource && sound->runningSource);
    EXPECT_TRUE(sound->idleClip->loaded() && sound->runningClip->loaded()) << "the engine loops are missing from content/sounds";
    // Volumes follow 0.6 * cos and 0.6 * sin of blend * 90°, pitch 1 + 0.8 * blend. At 25 km/h
    // that is 0.6 * cos(22.5°) = 0.5543 idle, 0.6 * sin(22.5°) = 0.2296 running and pitch 1.2.
    struct Row {
        const char* name;
        float kmh;
        EngineSoundMode mode;
        bool playing;
        float idleVolume, runningVolume, pitch;
    };
    // volume 0.6, pitch 1 at a standstill to 1.8 at top speed; half way both loops are at
    // 0.6 * cos(45°), so the engine is as loud as at either end.
    const Row rows[] = {
        {"stopped", 0.0f, EngineSoundMode::TwoSource, true, 0.6f, 0.0f, 1.0f},
        {"half speed", 50.0f, EngineSoundMode::TwoSource, true, 0.4243f, 0.4243f, 1.4f},
        {"top speed", 100.0f, EngineSoundMode::TwoSource, true, 0.0f, 0.6f, 1.8f},
        {"past top speed (downhill)", 140.0f, EngineSoundMode::TwoSource, true, 0.0f, 0.6f, 1.8f},
        {"mode Off", 50.0f, EngineSoundMode::Off, false, -1.0f, -1.0f, -1.0f},
        {"back on after Off", 25.0f, EngineSoundMode::TwoSource, true, 0.5543f, 0.2296f, 1.2f},
    };
    // Rows share one vehicle and run in order: the last one shows a restart only because the Off
    // row before it stopped both loops.
    for (const Row& row : rows) {
        Drive(row.kmh, row.mode);
        const SourceRecord& idle = Heard(sound->idleSource);
        const SourceRecord& running = Heard(sound->runningSource);
        EXPECT_EQ(idle.playing, row.playing) << row.name;
        EXPECT_EQ(running.playing, row.playing) << row.name;
        if (!row.playing) continue;
        EXPECT_EQ(idle.clip, "engine_idle") << row.name;
        EXPECT_EQ(running.clip, "engine_rev") << row.name;
        EXPECT_TRUE(idle.loop && running.loop) << row.name;
        EXPECT_NEAR(idle.volume, row.idleVolume, 1e-3f) << row.name;
        EXPECT_NEAR(running.volume, row.runningVolume, 1e-3f) << row.name;
        EXPECT_NEAR(idle.pitch, row.pitch, 1e-4f) << row.name;
        EXPECT_NEAR(running.pitch, row.pitch, 1e-4f) << row.name;
    }
}

TEST_F(VehicleEngineSoundTest, StartsTheLoopsOnceAndStopsThemWhenDisabled) {
    SilentAudioBackend* silent = Audio::silent();
    Drive(30.0f, EngineSoundMode::TwoSource);
    Frames(10);
    Drive(60.0f, EngineSoundMode::TwoSource);
    EXPECT_EQ(silent->CountPlays("engine_idle"), 1) << "a loop restarted while it played";
    EXPECT_EQ(silent->CountPlays("engine_rev"), 1);

    // The mode is still TwoSource at 60 km/h, so only the disabled state can keep the loops quiet
    // over the next five frames.
    sound->SetEnabled(false);
    EXPECT_FALSE(Heard(sound->idleSource).playing);
    EXPECT_FALSE(Heard(sound->runningSource).playing);
    Frames(5);
    EXPECT_EQ(silent->CountPlays("engine_idle"), 1) << "a disabled engine sound came back";
    // No frame runs between enabling and the check, so enabling itself has to restart the loops;
    // that is the second play counted.
    sound->SetEnabled(true);
    EXPECT_TRUE(Heard(sound->idleSource).playing);
    EXPECT_EQ(silent->CountPlays("engine_rev"), 2);

    // A copy of a running vehicle sounds through its own sources.
    auto* copy = Instantiate(sound->gameObject())->GetComponent<VehicleEngineSound>();
    Frames(1);
    // With a shared source the next check would pass on the original's loop, so the two must be
    // different objects first.
    ASSERT_TRUE(copy->idleSource && copy->idleSource.Get() != sound->idleSource.Get());
    EXPECT_TRUE(Heard(copy->idleSource).playing) << "the copy's loops never started";
    EXPECT_TRUE(Heard(copy->runningSource).playing);
}
