#pragma once

namespace bidtown {

class InventoryManager;
class UIManager;

/// The bodies of the selling panel and of the inventory display, for the hub that owns them:
/// opening and closing each, one row per item on the vehicle, and dropping the rows of items
/// that left it. Rows know their item, so twin items (one item group in two units, the same
/// IDs) each keep their own row.
class SellingPanelsView {
public:
    /// Made rows are named these followed by their item's ID, so scripts can find them.
    static constexpr const char* kSellRowPrefix = "SellRow";
    static constexpr const char* kInventoryRowPrefix = "InventoryRow";

    explicit SellingPanelsView(UIManager& hub) : hub_(hub) {}

    void SetItemSellingActiveState(bool activeState);
    void SetItemPanelView();
    void SetDisplayInventoryPanelActiveState(bool activeState);
    void SetInventoryDisplayPanelView();
    void RemoveItemFromInventoryDisplay(bool inventoryEmpty);

    /// The director's vehicle inventory, or the scene's; null without one.
    static InventoryManager* Inventory();

private:
    UIManager& hub_;
};

}  // namespace bidtown
