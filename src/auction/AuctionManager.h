#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "src/auction/AuctionGroup.h"
#include "src/auction/ItemGroupSpawnPoints.h"
#include "src/game/AuctionUnitNotCompletedData.h"

namespace bidtown {

class AuctionDataManager;
class Bidder;
class InventoryManager;
class ItemSellingPanelUI;

/// The auction's entry points in the scene: the current lot and its building, the choice of
/// unit, the rebuilding of won units, the start button (the body is AuctionLifecycle), the
/// player's proposed bid and its three buttons, the publishing of bids and the settling of the
/// winner.
class AuctionManager : public engine::Component {
public:
    // Lot and lifecycle
    /// Per area (index 0 to 2): each unit's lot place; a unit's number is its index here.
    std::vector<ItemGroupSpawnPoints> auctionAreaSpawnPoints;
    /// The lot being auctioned.
    engine::Ref<AuctionGroup> auctionGroup;
    /// The vehicle inventory items are sold from, set by the scene; selling does nothing without it.
    engine::Ref<InventoryManager> inventoryManager;
    /// Rank given to every bidder that did not win, set by the scene (0 if not).
    int bidderPositionIncrement = 0;
    /// The selected area's units chosen but not yet auctioned, as the save file holds them.
    std::vector<AuctionUnitNotCompletedData> auctionUnitsNotCompleted;
    /// The save file, set by the scene (the scene's single one when not set).
    engine::Ref<AuctionDataManager> auctionDataManager;
    /// The last list of free units, reused.
    std::vector<int> availableIndexes;
    /// Set by the scene: with every unit used, pick one at random rather than unit 0.
    bool isTesting = false;

    // Player's bid
    /// Upper end of the proposal's window above the highest bid, in dollars; set by the scene.
    int playerMaxBidIncrementAmount = 0;
    /// Lower end of the proposal's window above the highest bid, in dollars; set by the scene.
    int playerMinBidIncrementAmount = 0;
    /// Step of the raise and lower buttons, and what a placed bid adds to the highest bid.
    int bidIncrementThreshold = 50;
    /// The player's proposed bid, in dollars, shown on the bidding screen.
    float bidAmount = 0.0f;
    /// The increment shown beside the buttons, in dollars.
    int bidIncrement = 50;

    /// Raised with false each time the bidding screen enables the player's bid controls; each
    /// raise applies one lower step to the proposal.
    static inline engine::Event<bool> onPlayerBiddingBtnActive;

    /// The raise (true) and lower (false) buttons: moves the proposal and the increment one
    /// step within their windows.
    void SetPlayerBid(bool isIncreasingBid);
    /// Resets the proposal to the highest bid plus the threshold.
    void SetPlayerBiddingUIOnAuctionStart();
    /// The same reset, as the bidders call it.
    void SetBidBtnTxt() { SetPlayerBiddingUIOnAuctionStart(); }
    /// The bid button: places the highest bid plus the threshold if the cash covers the
    /// proposal, else opens the not-enough-money alert.
    void PlacePlayerBid();
    /// During the tutorial's final turn: removes the pointer over the bid button.
    void DestroyTutorialFaderBidButtom();
    /// Publishes `bidAmount` as the current highest bid.
    void PlaceBidCommand(AuctionGroup* group, float bidAmount);
    /// Ranks the bidders: everyone whose bid equals the highest bid wins with rank 0. A unit the
    /// player did not win is then recorded as lost.
    void SetBidWinner(const std::vector<engine::Ref<Bidder>>& bidders);

    /// Builds the chosen (or resumed) unit's lot, values it and publishes its opening bid;
    /// false, with nothing built, when its item group cannot be built.
    bool SpawnAuctionItems();
    /// Rebuilds the won units of an area, without their sold items, with their doors open.
    void SpawnCompletedAuctionItems(int auctionArea);
    /// The area's units neither won nor lost, ascending (the same list each time).
    const std::vector<int>& GetAvailableAuctionUnitNumbers(int auctionAreaNumber);
    /// A free unit at random; with none, an empty one, else unit 0 (at random while testing or
    /// in the tutorial).
    int GetAuctioUnitNumber(int auctionAreaNumber);
    /// The start button: opens the unit's door, after which the countdown runs.
    void OnAuctionStartBtn();
    /// Sells `item` from `inventoryManager` at once through a SellItemCommand.
    void ItemSellCommand(AuctionItem* item, InventoryManager* inventoryManager);
    /// A selling row's button: sells the item, destroys the row and drops its record from the
    /// hub's list, and counts the sale in the tutorial.
    void OnItemSellButtonClicked(AuctionItem* item, engine::GameObject* itemSellingPanelClone,
                                 ItemSellingPanelUI* itemSellingPanelUI);
    /// Moves the settled auction's unit (lostArea, lostUnit) to the save file's lost units.
    void SaveLostUnit();
    /// See AuctionLifecycle::LetGoOfEarlierItems.
    void LetGoOfEarlierItems(int area, int unit) const;

    /// The area and unit of an auction the player lost, until SaveLostUnit records them; -1 if none.
    int lostArea = -1;
    int lostUnit = -1;

    /// Binds the raise, lower, bid and start buttons and joins onPlayerBiddingBtnActive.
    void Start() override;
    void OnDestroy() override;

private:
    void OnRaiseButton() { SetPlayerBid(true); }
    void OnLowerButton() { SetPlayerBid(false); }
};

}  // namespace bidtown
