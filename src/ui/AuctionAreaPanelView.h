#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace bidtown {

class AuctionAreaSelectionPanelUI;
class UIManager;

/// The area selection panel's body: opening it, drawing the three cards from the director's
/// lock and selection flags, and the level-requirement popup. The hub owns it and forwards
/// its operations here.
class AuctionAreaPanelView {
public:
    explicit AuctionAreaPanelView(UIManager& hub) : hub_(hub) {}

    /// Recomputes the lock state, redraws the cards and shows the panel over a hidden
    /// navigation HUD.
    void SetAuctionSelectionPanelActiveStatus();
    /// Draws every card of the director's list in index order.
    void SetAuctionAreaPanelView();
    /// After a choice: covers an unlocked card with the selected or the complete-previous
    /// overlay; a locked card is left alone.
    void SetUnlockedNotSelectedAuctionAreaView(const std::vector<engine::Ref<AuctionAreaSelectionPanelUI>>& panels,
                                               int index, bool isSelected, bool isUnlockd);
    /// The won-unit counter text for the area whose fee is `entryFee`.
    static std::string SetAuctionWonCounterTxt(int entryFee);
    /// Opens the popup that names the level unlocking a card.
    void SetLevelRequirePanel(int requireLevelNum);
    void CloseLevelRequirePanel();

private:
    void DrawCard(AuctionAreaSelectionPanelUI& card);
    UIManager& hub_;
};

}  // namespace bidtown
