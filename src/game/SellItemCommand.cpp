#include "src/game/SellItemCommand.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "src/auction/AuctionGroup.h"
#include "src/auction/AuctionManager.h"
#include "src/auction/Bidder.h"
#include "src/game/AuctionDataManager.h"
#include "src/game/EconomyManager.h"
#include "src/game/GameManager.h"
#include "src/ui/UIManager.h"

using namespace engine;

namespace bidtown {

void SellItemCommand::Execute() {
    AuctionItem* sold = item.Get();
    if (sold && inventoryManager && inventoryManager->RemoveItems(sold)) Sell(*sold);
    else Log::Error("Failed to Sell Item");
    if (!inventoryManager || !inventoryManager->GetInventoryItems())
        if (UIManager* ui = UIManager::Instance()) ui->SetItemSellingActiveState(false);
}

void SellItemCommand::Sell(AuctionItem& sold) {
    const int price = Bidder::WholeDollars(sold.ItemSellingPrice());
    auto pay = [price] {
        if (EconomyManager* economy = EconomyManager::Instance()) economy->AddCash(price);
    };
    GameManager* director = GameManager::Instance();
    // The dealer's fly-up plays even over another one: the sale happened.
    if (director) director->ShowCashUpdateAnim(true, price, pay);
    else pay();

    AuctionGroup* lot = director && director->auctionManager ? director->auctionManager->auctionGroup.Get() : nullptr;
    // Rebuilt units' lots are not the current one; their items go straight.
    if (lot) lot->RemoveItem(&sold);
    else Destroy(sold.gameObject());
    sold.SetIsItemSold(true);
    // An item whose unit was auctioned again belongs to no record any more.
    AuctionDataManager* save = AuctionDataManager::Instance();
    if (save && !sold.UnitAuctionedAgain())
        save->SaveAuctionItemData(sold.ItemID(), true, sold.AuctionAreaNumber(), sold.AuctionUnitNumber());
    Log::Info("not in tween Item Sold: " + sold.ItemName());
}

}  // namespace bidtown
