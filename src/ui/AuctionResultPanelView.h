#pragma once

#include "engine/core/Math.h"

namespace bidtown {

class UIManager;

/// The result panel's body: one ranked row per bidder with the winner in green and bold, the
/// header telling the player whether they won, the walking HUD back on close with the XP
/// fly-up of a won auction, and the level-up panel after it. The hub owns it and forwards its
/// operations here.
class AuctionResultPanelView {
public:
    /// The winner's colour in the rows' markup.
    static constexpr const char* kWinnerColor = "#59E42E";
    /// Row backgrounds: the shapes are all white, so the player's row is also tinted.
    static inline const engine::Color kPlayerRowColor{1.0f, 0.86f, 0.42f, 1.0f};
    static inline const engine::Color kBidderRowColor{0.13f, 0.17f, 0.25f, 0.08f};

    explicit AuctionResultPanelView(UIManager& hub) : hub_(hub) {}

    /// Shows the panel with the turn cycle's bidders ranked by position (equal positions in
    /// turn order).
    void SetAuctionFinsihPanelView();
    /// Closes the panel, destroys its rows, gives the walking HUD back and starts an owed XP
    /// fly-up.
    void CloseAuctionFinishPanel();
    /// Shows the level-up panel when a level was gained, once.
    void ShowLevelUpPanel();
    void CloselevelUpPanel();

private:
    UIManager& hub_;
};

}  // namespace bidtown
