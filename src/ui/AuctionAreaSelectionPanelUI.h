#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class TextLabel;
}  // namespace engine

namespace bidtown {

/// One card of the area selection panel. The director holds the three cards (index = area)
/// and sets the two flags; the interface draws the card from them. Every element is set by
/// the panel's builder.
class AuctionAreaSelectionPanelUI : public engine::Component {
public:
    /// The area's entry fee in dollars; the won-unit text knows 100, 250 and 500.
    int auctionAreaEntryFee = 0;
    /// The fee, or "Locked".
    engine::Ref<engine::TextLabel> auctionAreaStatusTxt;
    /// "Auction Unit: {won} / {units}".
    engine::Ref<engine::TextLabel> auctionUnitsAmountTxt;
    /// Covers a locked card; its press asks for the level that unlocks the area.
    engine::Ref<engine::Button> auctionAreaLockedOverlayBtn;
    engine::Ref<engine::GameObject> lockImgGO;
    /// The dollar sign beside the fee.
    engine::Ref<engine::GameObject> currencyIconGO;
    /// The card's footer, drawn with one of the footer sprites.
    engine::Ref<engine::Image> auctionAreaLockStatusInfoPanel;
    /// Footer sprites: index 0 unlocked, index 1 locked.
    std::vector<std::string> auctionAreaSelectionPanelStatusFooterImg;
    /// Chooses the area; the director gives it its handler.
    engine::Ref<engine::Button> auctionAreaSelectionBtn;
    /// The level caption of a locked card.
    engine::Ref<engine::GameObject> requireLvlTxtGO;
    /// Holds the complete-previous overlay and its caption, so hiding it uncovers the card.
    engine::Ref<engine::GameObject> completePreviousTxtGO;
    /// Covers an unlocked card while another area is chosen.
    engine::Ref<engine::Button> auctionAreaCompletePreviousOverlayBtn;
    /// Covers the chosen card.
    engine::Ref<engine::Button> auctionAreaSelectedOverlayBtn;
    /// The "entry fee" title over the fee.
    engine::Ref<engine::GameObject> feeTitleTxt;
    /// Set by the director from the player's XP.
    bool isUnlocked = false;
    /// Set by the director while this area is the chosen one.
    bool isSelected = false;

    int AuctionAreaEntryFee() const { return auctionAreaEntryFee; }
};

}  // namespace bidtown
