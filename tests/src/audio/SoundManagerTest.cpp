/*
 * Checks which clip the sound manager plays, and from which source, by reading the audio system's
 * record of plays. SetUp builds a manager with all its slots and runs one frame before each test.
 * A slot number indexes both audioSorces and audioClips, so a slot is a source and a clip taken
 * together; the male voice clips have a list of their own and play through the voice slot's
 * source. The mute setting is stored in PrefManager and is carried to the sources and the
 * vehicle's engine by SetMuteState.
 */
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/VehicleController.h"
#include "src/game/GameManager.h"
#include "engine/platform/Random.h"
#include "src/game/PrefManager.h"
#include "support/ProgressTest.h"

using namespace bidtown;
using namespace engine;
using testing_support::ProgressTest;

namespace {

class SoundManagerTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        sounds = MakeSounds();
        Frames(1);
    }
    // Copies the plays added since the record held `from` entries. Take `from` from plays().size()
    // before the call under test; it must not exceed the present size, or the range would run
    // backwards.
    std::vector<PlayRecord> PlaysSince(std::size_t from) const {
        return {audio().plays().begin() + static_cast<long>(from), audio().plays().end()};
    }

    SoundManager* sounds = nullptr;
};

}  // namespace

// The sizes are asserted first because the loop indexes both lists up to SlotCount. A null clip
// ends the test at once, since the next line dereferences it.
TEST_F(SoundManagerTest, EverySlotHasACommittedSoundWithItsLengthKnownHeadless) {
    ASSERT_EQ(sounds->audioSorces.size(), static_cast<std::size_t>(SoundManager::SlotCount));
    ASSERT_EQ(sounds->audioClips.size(), static_cast<std::size_t>(SoundManager::SlotCount));
    for (int slot = 0; slot < SoundManager::SlotCount; ++slot) {
        ASSERT_TRUE(sounds->audioClips[slot]) << slot;
        EXPECT_TRUE(sounds->audioClips[slot]->loaded()) << "slot " << slot << " did not load";
        EXPECT_GT(sounds->GetAuidioClipLength(slot), 0.0f) << slot;
    }
    // Other code waits on these: the tick must end well inside its second, the music loops.
    EXPECT_LT(sounds->GetAuidioClipLength(SoundManager::TimerSlot), 0.5f);
    EXPECT_LT(sounds->GetAuidioClipLength(SoundManager::FootStepSlot), 0.5f);
    EXPECT_GT(sounds->GetAuidioClipLength(SoundManager::MainMenuBgSlot), 20.0f);
    EXPECT_GT(sounds->GetAuidioClipLength(SoundManager::GameplayBgSlot), 20.0f);
    EXPECT_TRUE(sounds->audioSorces[SoundManager::GameplayBgSlot]->loop());
    EXPECT_GE(sounds->maleVoiceOverAudioClips.size(), 3u);
    EXPECT_GE(sounds->femaleVoiceOverAudioClips.size(), 1u);
    for (const auto& clip : sounds->maleVoiceOverAudioClips) EXPECT_GT(clip->length(), 0.1f) << clip->name;
}

// The slots are written as plain numbers, 0 to 17, so renumbering the constants in SoundManager
// shows up here. Three rows are not one-shots: the two background tracks and the timer tick.
TEST_F(SoundManagerTest, EachOperationPlaysItsOwnSlot) {
    struct Case { const char* name; void (*play)(SoundManager&); int slot; bool oneShot; };
    const Case cases[] = {
        {"PlayMainMenuBg", [](SoundManager& s) { s.PlayMainMenuBg(); }, 0, false},
        {"PlayAlertSound", [](SoundManager& s) { s.PlayAlertSound(); }, 1, true},
        {"PlayAIBiddingSound", [](SoundManager& s) { s.PlayAIBiddingSound(); }, 2, true},
        {"PlayItemSellSound", [](SoundManager& s) { s.PlayItemSellSound(); }, 3, true},
        {"PlayItemPickSound", [](SoundManager& s) { s.PlayItemPickSound(); }, 4, true},
        {"PlayItemPlaceSound", [](SoundManager& s) { s.PlayItemPlaceSound(); }, 5, true},
        {"PlayPlayerLevelUpSound", [](SoundManager& s) { s.PlayPlayerLevelUpSound(); }, 6, true},
        {"PlayPlayerBiddingSound", [](SoundManager& s) { s.PlayPlayerBiddingSound(); }, 7, true},
        {"PlayCashSound", [](SoundManager& s) { s.PlayCashSound(); }, 8, true},
        {"PlayBtnClickSound", [](SoundManager& s) { s.PlayBtnClickSound(); }, 9, true},
        {"PlayInstructionUpdateSound", [](SoundManager& s) { s.PlayInstructionUpdateSound(); }, 10, true},
        {"PlayGameplayBGSound", [](SoundManager& s) { s.PlayGameplayBGSound(); }, 11, false},
        {"PlayTutorialCompleteSound", [](SoundManager& s) { s.PlayTutorialCompleteSound(); }, 12, true},
        {"PlayTimerSound", [](SoundManager& s) { s.PlayTimerSound(); }, 13, false},
        {"PlayAuctionEndSound", [](SoundManager& s) { s.PlayAuctionEndSound(); }, 14, true},
        {"PlayBidCountDownTimer", [](SoundManager& s) { s.PlayBidCountDownTimer(); }, 15, true},
        {"PlayFootStepSound", [](SoundManager& s) { s.PlayFootStepSound(); }, 16, true},
        {"PlayAuctionStartSound", [](SoundManager& s) { s.PlayAuctionStartSound(); }, 17, true},
    };
    for (const Case& c : cases) {
        std::size_t before = audio().plays().size();
        c.play(*sounds);
        auto plays = PlaysSince(before);
        // Exactly one new play is required, so a method that also set off a second sound would
        // fail even if its own slot were right.
        ASSERT_EQ(plays.size(), 1u) << c.name;
        EXPECT_EQ(plays[0].sourceId, sounds->audioSorces[c.slot]->id()) << c.name;
        EXPECT_EQ(plays[0].clip, sounds->audioClips[c.slot]->name) << c.name;
        EXPECT_EQ(plays[0].oneShot, c.oneShot) << c.name;
    }
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Pickup sound played", true));
}

TEST_F(SoundManagerTest, TheTimerTickRestartsInsteadOfOverlapping) {
    AudioSource* tick = sounds->audioSorces[SoundManager::TimerSlot].Get();
    tick->clip = nullptr;  // whatever the scene left there, the tick clip is set when it plays
    sounds->PlayTimerSound();
    Seconds(0.1f);
    sounds->PlayTimerSound();
    EXPECT_EQ(tick->clip, sounds->audioClips[SoundManager::TimerSlot]);
    // The first tick has been running for 0.1 s. Had the second call let it run on, the time would
    // be near 0.1, so a value under 0.05 shows a restart.
    EXPECT_LT(tick->time(), 0.05f) << "the second tick starts the clip again";
    for (const PlayRecord& p : audio().plays()) EXPECT_FALSE(p.oneShot);
    sounds->StopTimerSound();
    EXPECT_FALSE(tick->isPlaying());
}

TEST_F(SoundManagerTest, TheMaleCallIsADrawModuloTheClipCountAndTheFemaleCallIsClipZero) {
    // Cut to three so that the modulus below is known. The list has to hold at least three clips
    // already, or resize would add empty ones that the loop then dereferences.
    sounds->maleVoiceOverAudioClips.resize(3);
    AudioSource* voice = sounds->audioSorces[SoundManager::VoiceSlot].Get();
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        // The same seed is set twice: once to work out the expected index, once so that the
        // manager makes the same draw. A draw of 47, for instance, gives 47 % 3 = 2. This holds
        // only while the clip choice is the first draw the method makes.
        Random::InitState(seed);
        int expected = Random::Range(0, 100) % 3;
        Random::InitState(seed);
        std::size_t before = audio().plays().size();
        sounds->PlayMaleAIBiddingVoiceOverSound();
        EXPECT_EQ(sounds->VoiceOverClipIndex(), expected);
        EXPECT_EQ(sounds->maleVoiceOverClipIndex, expected);
        auto plays = PlaysSince(before);
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_EQ(plays[0].clip, sounds->maleVoiceOverAudioClips[expected]->name);
        EXPECT_EQ(plays[0].sourceId, voice->id());
        EXPECT_TRUE(plays[0].oneShot);
    }
    std::size_t before = audio().plays().size();
    sounds->PlayFemaleAIBiddingVoiceOverSound();
    // Both calls report through VoiceOverClipIndex, so the female call has to set it to 0 whatever
    // the last male draw left there.
    EXPECT_EQ(sounds->VoiceOverClipIndex(), 0);
    ASSERT_EQ(PlaysSince(before).size(), 1u);
    EXPECT_EQ(PlaysSince(before)[0].clip, sounds->femaleVoiceOverAudioClips[0]->name);
}

// No frame runs between SetMuteState and the checks, so a change put off until the next update
// would fail. The second half shows that the same call also lifts the mute.
TEST_F(SoundManagerTest, TheStoredMuteSettingMutesEverySourceAtOnce) {
    PrefManager::SetIsSoundMuted(1);
    sounds->SetMuteState();
    for (const auto& source : sounds->audioSorces) EXPECT_TRUE(source->mute()) << source->name();
    PrefManager::SetIsSoundMuted(0);
    sounds->SetMuteState();
    for (const auto& source : sounds->audioSorces) EXPECT_FALSE(source->mute()) << source->name();
}

TEST_F(SoundManagerTest, ASceneWithFewSlotsSaysWhatIsMissingInsteadOfFailing) {
    Engine::Reset();
    // Ten slots are numbers 0 to 9, so the button click in slot 9 is the last one present, while
    // the timer in 13 and the auction end in 14 are past the end.
    SoundManager* menu = SoundLibrary::AddSoundManager(GameObject::Create("MenuSounds"), 10);
    Frames(1);
    menu->PlayBtnClickSound();
    EXPECT_EQ(audio().CountPlays(menu->audioClips[SoundManager::BtnClickSlot]->name), 1);
    menu->PlayAuctionEndSound();
    menu->PlayTimerSound();
    // A missing slot has length 0 instead of reading past the end of the list.
    EXPECT_EQ(menu->GetAuidioClipLength(SoundManager::AuctionEndSlot), 0.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No sound in slot 14", true));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No sound in slot 13", true));
    // Only the button click counts; the two calls that warned must leave no play behind.
    EXPECT_EQ(audio().plays().size(), 1u);
}

TEST_F(SoundManagerTest, TheEngineSoundFollowsTheControlModeOnlyWhileSoundIsOn) {
    auto* director = GameObject::Create("Director")->AddComponent<GameManager>();
    auto* vehicle = GameObject::Create("Truck")->AddComponent<VehicleController>();
    // The manager is never handed the vehicle directly, so the director has to hold it before the
    // first MuteVehicleSound call.
    director->vehicleController = vehicle;

    sounds->MuteVehicleSound(false);
    EXPECT_EQ(vehicle->engineSoundMode, EngineSoundMode::Off) << "on foot";
    sounds->MuteVehicleSound(true);
    EXPECT_EQ(vehicle->engineSoundMode, EngineSoundMode::TwoSource) << "in the vehicle";

    PrefManager::SetIsSoundMuted(1);
    sounds->SetMuteState();
    EXPECT_EQ(vehicle->engineSoundMode, EngineSoundMode::Off);
    // The last of these calls is the one for being in the vehicle, which agrees with the TwoSource
    // expected once sound is back on.
    sounds->MuteVehicleSound(true);
    sounds->MuteVehicleSound(false);
    sounds->MuteVehicleSound(true);
    EXPECT_EQ(vehicle->engineSoundMode, EngineSoundMode::Off) << "muted: getting in and out changes nothing";

    PrefManager::SetIsSoundMuted(0);
    // SetMuteState alone must bring the engine back, with no further MuteVehicleSound call, so a
    // player who unmutes while driving hears it at once.
    sounds->SetMuteState();
    EXPECT_EQ(vehicle->engineSoundMode, EngineSoundMode::TwoSource);
}
