#pragma once

#include <vector>

namespace engine {
class GameObject;
}

namespace bidtown {

class AuctionGroup;
class AuctionItem;
class AuctionManager;
class Bidder;
class InventoryManager;
class ItemSellingPanelUI;

/// An auction's life in the scene, for AuctionManager: building and valuing the lot of the
/// chosen or resumed unit, picking the unit, rebuilding the units already won, the start
/// button, recording the outcome once the winner is settled, and forwarding the sales.
class AuctionLifecycle {
public:
    AuctionLifecycle() = delete;

    /// Builds, places and values the lot and publishes its opening bid; false (with an error
    /// naming the item group, nothing built) when the group cannot be built.
    static bool SpawnAuctionItems(AuctionManager& manager);
    static void SpawnCompletedAuctionItems(AuctionManager& manager, int auctionArea);
    static const std::vector<int>& GetAvailableAuctionUnitNumbers(AuctionManager& manager, int auctionAreaNumber);
    static int GetAuctioUnitNumber(AuctionManager& manager, int auctionAreaNumber);
    static void OnAuctionStartBtn(AuctionManager& manager);
    /// After the winner is settled: a unit the player did not win is recorded as lost on the
    /// next frame, once the turn cycle has recorded it among the ended units.
    static void RecordOutcome(AuctionManager& manager, const std::vector<Bidder*>& bidders);
    static void SaveLostUnit(AuctionManager& manager);
    /// At an auction's end: the items of earlier lots of that unit still standing in the town
    /// (taken out and left, or on the truck) no longer belong to its record.
    static void LetGoOfEarlierItems(const AuctionManager& manager, int area, int unit);
    static void OnItemSellButtonClicked(AuctionManager& manager, AuctionItem* item, engine::GameObject* itemSellingPanelClone,
                                        ItemSellingPanelUI* itemSellingPanelUI);

private:
    static int UnitCount(const AuctionManager& manager, int area);
    /// The lowest-numbered unit of `area` with no item standing in it, or -1.
    static int FirstEmptyUnit(const AuctionManager& manager, int area);
    /// Tells the lot's items which unit they stand in.
    static void MarkUnit(AuctionGroup& lot, int area, int unit);
    /// Removes the items of a rebuilt lot that were sold from its unit; true when none is left.
    static bool RemoveSoldItems(AuctionGroup& lot, int area, int unit);
    /// Counts a sale made during the tutorial and moves the tutorial on.
    static void CountTutorialSale();
};

}  // namespace bidtown
