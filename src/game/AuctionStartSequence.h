#pragma once

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace bidtown {

class GameManager;

/// The director's share of starting an auction: the start-point effect, the player's bidder in
/// the turn order, the two opponents, the player's model at the start point, the 3-2-1
/// countdown after the door has opened, the bidding camera's zoom and the first turn.
/// GameManager forwards to it.
class AuctionStartSequence {
public:
    AuctionStartSequence() = delete;

    /// Steps of the countdown.
    static constexpr int kCountdownSteps = 3;
    /// Seconds of one countdown slide and of each zoom leg.
    static constexpr float kSlideSeconds = 1.0f;
    static constexpr float kZoomSeconds = 1.3f;
    static constexpr float kZoomPause = 1.5f;
    static constexpr const char* kHandRaise = "HandRaise 0";
    static constexpr const char* kHandPointing = "HandPointing 0";

    /// While a unit is prepared: the start-point effect, the player's bidder, the opponents.
    static void PrepareBidders(GameManager& director);
    static void SpawnAuctionStartPointParticle(GameManager& director);
    static void SpawnOpponentBidders(GameManager& director);
    /// Swaps the first two bidders so the player is bidder 1.
    static void SetPlayerBiddingTurnNumber();
    static void SpawnPlayerCharacterModel(GameManager& director, engine::Transform* targetTrasform);
    static void SetPlayerFirstPersonActiveState(engine::Transform* player, bool activeState);
    static void SetBidderAnimState(bool isAuctionHolder, engine::Animator* bidderAnimator);
    /// One countdown step; runs itself again until the count reaches 0.
    static void AuctionStartTimer(GameManager& director);
    static void ZoomPlayerBidCamAtStart(GameManager& director);
    static void StartAuctionWithDelay(GameManager& director);

private:
    static void GetPlayerBidder(GameManager& director);
    /// A template index not yet used in this auction; -1 (with an error) when there are none.
    static int DrawTemplateIndex(GameManager& director);
};

}  // namespace bidtown
