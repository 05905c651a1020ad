#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "src/auction/Bidder.h"

namespace bidtown {

class PlayerBidderCharacter;

/// The player's bidder: item 1 of the turn list. The player bids whenever it is behind (see
/// AuctionManager::PlacePlayerBid); the turn cycle asks it only whether to grant a final turn.
class PlayerBidder : public Bidder {
public:
    /// The player's avatar in the result panel (a sprite name), set by the scene.
    std::string playerCharacterSprite;
    /// The highest bid as CanBid last read it, in dollars.
    float currentHighestBid = 0.0f;
    /// The floating label on the player's auction model; looked up again whenever missing.
    engine::Ref<PlayerBidderCharacter> playerBidderCharacter;

    /// Raised after each accepted player bid.
    static inline engine::Event<> onPlayerBid;

    /// True when the stored cash covers the highest bid in whole dollars.
    bool CanBid() override;
    /// Follows the new highest bid with the proposal, restarts the countdown and moves the
    /// guidance on.
    void TakeTurn() override;
    /// The voice, hand raise and label of an accepted bid.
    void SetWhenPlayerBidSetting();

    void Start() override;
    void OnDestroy() override;
};

}  // namespace bidtown
