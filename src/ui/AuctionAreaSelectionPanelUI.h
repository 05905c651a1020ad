#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace bidtown {

/// One area's card on the area selection panel: what the director reads and sets on it. The
/// card's look is drawn by the panel's view.
class AuctionAreaSelectionPanelUI : public engine::Component {
public:
    /// The area's entry fee in whole dollars, set by the scene (100, 250, 500 for areas 1 to 3).
    int auctionAreaEntryFee = 0;
    /// Chooses the area; bound by the director.
    engine::Ref<engine::Button> auctionAreaSelectionBtn;
    /// The player's experience reaches the area's threshold.
    bool isUnlocked = false;
    /// The area is the one chosen for the current auction.
    bool isSelected = false;
    /// "Complete the previous auction" over the card, shown while another area is chosen.
    engine::Ref<engine::GameObject> completePreviousTxtGO;
};

}  // namespace bidtown
