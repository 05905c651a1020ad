#pragma once

#include <functional>
#include <optional>

#include "engine/time/Sequence.h"

namespace bidtown {

class GameManager;

/// The feedback of money and experience: the cash and XP labels that fly up to their HUD
/// read-outs (on real time, so they finish during a pause), and the confetti of a won auction.
class FeedbackFlyUps {
public:
    explicit FeedbackFlyUps(GameManager& director) : director_(director) {}

    /// Where the cash label lands, over the cash read-out; 0.9 s after 1.5 s.
    static constexpr float kCashTargetX = 968.0f, kCashTargetY = 526.0f;
    /// Where the XP label lands, over the XP bar.
    static constexpr float kXpTargetX = -770.3f, kXpTargetY = 538.2f;
    static constexpr float kFlyDelay = 1.5f, kFlySeconds = 0.9f;
    /// A won auction's experience, which the XP label always shows.
    static constexpr int kWonAuctionXp = 10;

    void ShowCashUpdateAnim(bool isCashAdded, int cashAmount, const std::function<void()>& onCashTransaction);
    void MoveCashWithUpdateAnim(bool isCashAdded, int cashAmount, const std::function<void()>& onCashTransaction);
    void ShowXPUpdateAnim(std::function<void()> onXpUpdated);
    void SpawnConfettiEffect();
    void DestroyConfettiEffectDelay(float delayTime);

private:
    void OnCashLanded();

    GameManager& director_;
    std::optional<engine::Sequence> cashSequence_;
    std::optional<engine::Sequence> xpSequence_;
};

}  // namespace bidtown
