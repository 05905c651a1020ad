#pragma once

namespace bidtown {

class GameManager;
class UIManager;

/// Lays out the auction's panels in the theme on their own screen canvas, over the HUD: the
/// area selection panel with its three cards (handed to the director), the level-requirement
/// popup, the opponents list with the start button, the start countdown, the bidding screen,
/// the not-enough-money alert, the result panel and the level-up panel, with the two row
/// templates. Every element's object is named after its hub field, and every panel starts
/// hidden.
class AuctionPanelsBuilder {
public:
    /// Entry fees of areas 0 to 2, in dollars.
    static constexpr int kEntryFees[3] = {100, 250, 500};
    /// The level a locked card names: the first level whose XP unlocks the area.
    static constexpr int kUnlockLevels[3] = {1, 3, 5};

    static void Build(UIManager& hub, GameManager& director);
};

}  // namespace bidtown
