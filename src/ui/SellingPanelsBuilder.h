#pragma once

namespace bidtown {

class UIManager;

/// Lays out the selling panel and the inventory display in the theme, with their row
/// templates, and binds the HUD's inventory button and both panels' close buttons. The selling
/// panel sits at the right, under the HUD's canvas so the cash fly-up of a sale shows over it,
/// and leaves the left of the screen to the pawn shop's camera view of the dealer; the
/// inventory display is a modal card over the HUD. Every element's object is named after its
/// hub field; made rows are named after their item ("SellRow101", "InventoryRow101").
class SellingPanelsBuilder {
public:
    /// Row templates, by resource path.
    static constexpr const char* kSellingRowPath = "UI/ItemSellingRow";
    static constexpr const char* kInventoryRowPath = "UI/ItemInventoryRow";
    /// Canvas units of the selling card, right-anchored (the dealer keeps the rest).
    static constexpr float kSellingCardWidth = 1060.0f;

    static void Build(UIManager& hub);
};

}  // namespace bidtown
