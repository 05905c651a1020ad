#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace bidtown {

class GameManager;

/// Plays every sound of the game. A sound is a slot: the index of its source in audioSorces
/// and of its clip in audioClips. Each scene has its own manager. A slot the scene did not fill
/// (the main menu fills only a few) plays nothing and says so in the log.
class SoundManager : public engine::Singleton<SoundManager> {
public:
    /// The slots, as other code names them.
    enum Slot : int {
        MainMenuBgSlot = 0,
        AlertSlot = 1,
        AIBiddingSlot = 2,
        ItemSellSlot = 3,
        ItemPickSlot = 4,
        ItemPlaceSlot = 5,
        PlayerLevelUpSlot = 6,
        PlayerBiddingSlot = 7,
        CashSlot = 8,
        BtnClickSlot = 9,
        InstructionUpdateSlot = 10,
        GameplayBgSlot = 11,
        TutorialCompleteSlot = 12,
        TimerSlot = 13,
        AuctionEndSlot = 14,
        BidCountDownSlot = 15,
        FootStepSlot = 16,
        AuctionStartSlot = 17,
        VoiceSlot = 18,
        SlotCount = 19,
    };

    /// One source per slot.
    std::vector<engine::Ref<engine::AudioSource>> audioSorces;
    /// One clip per slot.
    std::vector<std::shared_ptr<engine::AudioClip>> audioClips;
    /// Spoken bid calls of a male voice; one is drawn at random per call.
    std::vector<std::shared_ptr<engine::AudioClip>> maleVoiceOverAudioClips;
    /// Spoken bid calls of a female voice; only the first is used.
    std::vector<std::shared_ptr<engine::AudioClip>> femaleVoiceOverAudioClips;
    /// Index of the voice clip played last.
    int voiceOverClipIndex = 0;
    /// Index of the male voice clip played last.
    int maleVoiceOverClipIndex = 0;

    /// Index of the voice clip played last.
    int VoiceOverClipIndex() const { return voiceOverClipIndex; }

    // Music: the slot's source plays its own clip and loop setting.
    void PlayMainMenuBg();
    void PlayGameplayBGSound();

    // Effects: the slot's clip once on the slot's source, over whatever it plays.
    void PlayAlertSound();
    void PlayAIBiddingSound();
    void PlayItemSellSound();
    void PlayItemPickSound();
    void PlayItemPlaceSound();
    void PlayPlayerLevelUpSound();
    void PlayPlayerBiddingSound();
    void PlayCashSound();
    void PlayBtnClickSound();
    void PlayInstructionUpdateSound();
    void PlayTutorialCompleteSound();
    void PlayAuctionEndSound();
    void PlayBidCountDownTimer();
    void PlayFootStepSound();
    void PlayAuctionStartSound();

    /// The turn timer's tick: restarts on its source rather than overlapping the last one.
    void PlayTimerSound();
    /// Silences the tick, at the start of each turn.
    void StopTimerSound();

    /// A random male bid call on the voice source.
    void PlayMaleAIBiddingVoiceOverSound();
    /// The female bid call on the voice source.
    void PlayFemaleAIBiddingVoiceOverSound();

    /// Seconds of the slot's clip; 0 (with a warning) for a slot without one.
    float GetAuidioClipLength(int audioClipIndex) const;

    /// Applies the stored mute setting to every source and to the vehicle's engine sound.
    void SetMuteState();
    /// Engine sound on in the vehicle and off on foot, while the sound is not muted.
    void MuteVehicleSound(bool isInVehicle);

private:
    engine::AudioSource* Source(int slot) const;
    std::shared_ptr<engine::AudioClip> Clip(int slot) const;
    void PlayOneShotSlot(int slot);
    void PlaySourceSlot(int slot);
    void PlayVoice(const std::shared_ptr<engine::AudioClip>& clip);
    static void SetVehicleEngineSound(GameManager* director, bool on);
};

}  // namespace bidtown
