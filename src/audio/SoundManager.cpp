/*
 * Turns named sound requests into slot numbers and plays them through a few shared helpers. Music
 * runs as the source's own clip, effects are layered as one-shots, and the timer tick restarts its
 * source. Source and Clip do the range checks, so a slot that was not filled ends in a log line
 * instead of an invalid access. The stored mute setting is applied to the slot sources and to the
 * vehicle's engine mode together.
 */
#include "src/audio/SoundManager.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/VehicleController.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "src/game/GameManager.h"
#include "src/game/PrefManager.h"

using namespace engine;

namespace bidtown {

// Null means either a slot outside the list or a reference that no longer holds a source; callers
// treat both alike.
AudioSource* SoundManager::Source(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(audioSorces.size())) return nullptr;
    return audioSorces[slot].Get();
}

std::shared_ptr<AudioClip> SoundManager::Clip(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(audioClips.size())) return nullptr;
    return audioClips[slot];
}

// Needs both halves of the slot, because the clip comes from audioClips and not from the source.
void SoundManager::PlayOneShotSlot(int slot) {
    AudioSource* source = Source(slot);
    std::shared_ptr<AudioClip> clip = Clip(slot);
    if (!source || !clip) {
        Log::Warning("No sound in slot " + std::to_string(slot));
        return;
    }
    source->PlayOneShot(clip);
}

// Needs only the source: its clip and loop setting were put on it when the slot was built.
void SoundManager::PlaySourceSlot(int slot) {
    AudioSource* source = Source(slot);
    if (!source) {
        Log::Warning("No sound in slot " + std::to_string(slot));
        return;
    }
    source->Play();
}

void SoundManager::PlayMainMenuBg() { PlaySourceSlot(MainMenuBgSlot); }
void SoundManager::PlayGameplayBGSound() { PlaySourceSlot(GameplayBgSlot); }

void SoundManager::PlayAlertSound() { PlayOneShotSlot(AlertSlot); }
void SoundManager::PlayAIBiddingSound() { PlayOneShotSlot(AIBiddingSlot); }
void SoundManager::PlayItemSellSound() { PlayOneShotSlot(ItemSellSlot); }
void SoundManager::PlayItemPickSound() {
    Log::Info("Pickup sound played");
    PlayOneShotSlot(ItemPickSlot);
}
void SoundManager::PlayItemPlaceSound() { PlayOneShotSlot(ItemPlaceSlot); }
void SoundManager::PlayPlayerLevelUpSound() { PlayOneShotSlot(PlayerLevelUpSlot); }
void SoundManager::PlayPlayerBiddingSound() { PlayOneShotSlot(PlayerBiddingSlot); }
void SoundManager::PlayCashSound() { PlayOneShotSlot(CashSlot); }
void SoundManager::PlayBtnClickSound() { PlayOneShotSlot(BtnClickSlot); }
void SoundManager::PlayInstructionUpdateSound() { PlayOneShotSlot(InstructionUpdateSlot); }
void SoundManager::PlayTutorialCompleteSound() { PlayOneShotSlot(TutorialCompleteSlot); }
void SoundManager::PlayAuctionEndSound() { PlayOneShotSlot(AuctionEndSlot); }
void SoundManager::PlayBidCountDownTimer() { PlayOneShotSlot(BidCountDownSlot); }
void SoundManager::PlayFootStepSound() { PlayOneShotSlot(FootStepSlot); }
void SoundManager::PlayAuctionStartSound() { PlayOneShotSlot(AuctionStartSlot); }

void SoundManager::PlayTimerSound() {
    AudioSource* source = Source(TimerSlot);
    std::shared_ptr<AudioClip> clip = Clip(TimerSlot);
    if (!source || !clip) {
        Log::Warning("No sound in slot " + std::to_string(TimerSlot));
        return;
    }
    // The source's own clip, not a one-shot: Play restarts it, so ticks never pile up.
    source->clip = clip;
    source->Play();
}

// Does nothing, and logs nothing, when the slot has no source.
void SoundManager::StopTimerSound() {
    if (AudioSource* source = Source(TimerSlot)) source->Stop();
}

// Male and female calls share the one voice source. As one-shots they can overlap, so a new call
// does not cut off the one before.
void SoundManager::PlayVoice(const std::shared_ptr<AudioClip>& clip) {
    AudioSource* source = Source(VoiceSlot);
    if (!source || !clip) {
        Log::Warning("No voice sound to play");
        return;
    }
    source->PlayOneShot(clip);
}

void SoundManager::PlayMaleAIBiddingVoiceOverSound() {
    // Must come before the draw below, which would otherwise divide by zero.
    if (maleVoiceOverAudioClips.empty()) {
        Log::Warning("No voice sound to play");
        return;
    }
    // The remainder brings the draw into the list whatever its size: with 3 clips, a draw of 47
    // gives index 2.
    int index = Random::Range(0, 100) % static_cast<int>(maleVoiceOverAudioClips.size());
    // Both indices are stored before playing, so they change even if there is no voice source to
    // play on.
    voiceOverClipIndex = index;
    maleVoiceOverClipIndex = index;
    PlayVoice(maleVoiceOverAudioClips[index]);
}

// Resets only the shared index; maleVoiceOverClipIndex keeps the last male draw. An empty list is
// passed on as null, which PlayVoice reports.
void SoundManager::PlayFemaleAIBiddingVoiceOverSound() {
    voiceOverClipIndex = 0;
    PlayVoice(femaleVoiceOverAudioClips.empty() ? nullptr : femaleVoiceOverAudioClips[0]);
}

float SoundManager::GetAuidioClipLength(int audioClipIndex) const {
    std::shared_ptr<AudioClip> clip = Clip(audioClipIndex);
    if (!clip) {
        Log::Warning("No sound in slot " + std::to_string(audioClipIndex));
        return 0.0f;
    }
    return clip->length();
}

// Requires a non-null director, which both callers check first. Without a vehicle it does nothing.
void SoundManager::SetVehicleEngineSound(GameManager* director, bool on) {
    if (engine::VehicleController* vehicle = director->VehicleController())
        vehicle->engineSoundMode = on ? EngineSoundMode::TwoSource : EngineSoundMode::Off;
}

void SoundManager::SetMuteState() {
    bool muted = PrefManager::IsSoundMuted() != 0;
    if (GameManager* director = GameManager::Instance()) SetVehicleEngineSound(director, !muted);
    for (const auto& source : audioSorces)
        if (source) source->SetMute(muted);
}

void SoundManager::MuteVehicleSound(bool isInVehicle) {
    GameManager* director = GameManager::Instance();
    // While muted, the engine mode is left as it is, so getting into the vehicle cannot bring its
    // sound back.
    if (!director || PrefManager::IsSoundMuted() != 0) return;
    SetVehicleEngineSound(director, isInVehicle);
}

}  // namespace bidtown
