/*
 * Carries an auction from lot to outcome, keeping its working state in the AuctionManager passed
 * to each call. Setup resumes the recorded unfinished unit or picks another, builds and values
 * that unit's lot and publishes the opening bid. The start button then opens the unit's door, and
 * the settled result clears the unfinished record. A loss is parked in lostArea and lostUnit until
 * a deferred call writes it to the save data. Won units are rebuilt from their saved group
 * numbers, minus the items whose sold records apply to that unit.
 */
#include "src/auction/AuctionLifecycle.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "src/auction/AuctionGroup.h"
#include "src/auction/AuctionItem.h"
#include "src/auction/AuctionManager.h"
#include "src/auction/ItemFactory.h"
#include "src/auction/ItemsPriceCalculationHandler.h"
#include "src/auction/PlayerBidder.h"
#include "src/auction/TurnManager.h"
#include "src/game/AuctionDataManager.h"
#include "src/game/GameManager.h"
#include "src/game/InventoryManager.h"
#include "src/game/PrefManager.h"
#include "src/tutorial/TutorialManager.h"
#include "src/ui/ItemSellingPanelUI.h"
#include "src/ui/UIManager.h"

using namespace engine;

namespace bidtown {

namespace {

std::string GroupName(int number) { return "ItemsGroup" + std::to_string(number); }

// The manager's own reference comes first and the shared instance is the fallback. The result can
// still be null when neither exists, so callers test it before use.
AuctionDataManager* Save(const AuctionManager& manager) {
    if (manager.auctionDataManager) return manager.auctionDataManager.Get();
    return AuctionDataManager::Instance();
}

// Both indexes count from 0 and are checked against the scene's lists, because they can come from
// preferences or saved records. One that does not fit gives null, the same answer as a place left
// empty in the scene.
Transform* SpawnPoint(const AuctionManager& manager, int area, int unit) {
    if (area < 0 || area >= static_cast<int>(manager.auctionAreaSpawnPoints.size())) return nullptr;
    const auto& points = manager.auctionAreaSpawnPoints[area].itemGroupSpawnPoints;
    if (unit < 0 || unit >= static_cast<int>(points.size())) return nullptr;
    return points[unit].Get();
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

// An unknown area counts as having no units, so a loop over its units simply does not run.
int AuctionLifecycle::UnitCount(const AuctionManager& manager, int area) {
    if (area < 0 || area >= static_cast<int>(manager.auctionAreaSpawnPoints.size())) return 0;
    return static_cast<int>(manager.auctionAreaSpawnPoints[area].itemGroupSpawnPoints.size());
}

bool AuctionLifecycle::SpawnAuctionItems(AuctionManager& manager) {
    GameManager* director = GameManager::Instance();
    AuctionDataManager* save = Save(manager);
    const int area = PrefManager::SelectedAuctionAreaNumberPref();
    manager.auctionUnitsNotCompleted.clear();
    // The records are copied, so the unit resumed below is read from the manager's list and not
    // from the save's own.
    if (save) manager.auctionUnitsNotCompleted = *save->GetAuctionUnitsNotCompletedByArea(area);
    int unit = 0;
    int group = 0;
    // Resuming needs both a record and the selected flag in the preferences; with either missing,
    // a new group and unit are drawn. A record naming unit 3 and group 7 builds ItemsGroup7 in
    // unit 3 again, so coming back to an unfinished auction does not change its lot.
    if (!manager.auctionUnitsNotCompleted.empty() && PrefManager::IsAuctionSelected() != 0) {
        // One record is expected; should there be more, the last is the unit being resumed.
        const AuctionUnitNotCompletedData& resumed = manager.auctionUnitsNotCompleted.back();
        unit = resumed.auctionUnitNumberNotCompleted;
        group = resumed.itemGroupNumberNotCompleted;
    } else {
        // A choice left over from an ended or undone auction would be resumed with this one.
        if (save && !manager.auctionUnitsNotCompleted.empty()) save->ClearAuctionUnitsNotCompleted(area);
        manager.auctionUnitsNotCompleted.clear();
        group = director ? director->GetItemGroupNumber() : 1;
        unit = GetAuctioUnitNumber(manager, director ? director->selectedAuctionAreaNumber : area);
    }
    AuctionGroup* lot = ItemFactory::CreateItemGroup(GroupName(group));
    Transform* place = SpawnPoint(manager, area, unit);
    // Lot and place are both checked before the manager's current lot is replaced. A lot that was
    // built but has nowhere to stand is destroyed here, since nothing else would refer to it.
    if (!lot || !place) {
        if (lot) Destroy(lot->gameObject());
        // The message counts areas from 1 but gives the unit as its index: area 0 and unit 2 are
        // logged as unit 2 of area 1.
        Log::Error("Item group " + GroupName(group) + " could not be built for unit " + std::to_string(unit) +
                   " of area " + std::to_string(area + 1) + "; the auction is not set up");
        return false;
    }
    if (director) {
        director->currentAuctionUnitNumber = unit;
        director->itemGroupNumGlobal = group;
    }
    manager.auctionGroup = lot;
    lot->transform()->SetParent(place, false);
    MarkUnit(*lot, area, unit);
    ItemsPriceCalculationHandler::CalculateBiddingRange(lot);
    ItemsPriceCalculationHandler::CalculateItemSellingPrice(lot);
    ItemsPriceCalculationHandler::CalculateItemsProfit(lot);
    // BiddingStartingPrice takes no lot, so it is read only after the handler has worked on this
    // one. The same amount then becomes the player's proposal and the published bid.
    manager.bidAmount = ItemsPriceCalculationHandler::BiddingStartingPrice();
    manager.PlaceBidCommand(lot, manager.bidAmount);
    return true;
}

// LetGoOfEarlierItems later matches on the pair stamped here, so it has to be the area and unit
// whose spawn point holds the lot.
void AuctionLifecycle::MarkUnit(AuctionGroup& lot, int area, int unit) {
    for (const auto& item : lot.AuctionItems())
        if (item) item->SetAuctionUnit(area, unit);
}

// An item stays unless a record with its ID that applies to this unit says it was sold; having no
// records counts as unsold. With three items, one recorded as sold, one recorded as unsold and one
// without records, one is destroyed, `left` ends at 2 and the result is false. Dead references are
// not counted, so a lot with no live items gives true.
bool AuctionLifecycle::RemoveSoldItems(AuctionGroup& lot, int area, int unit) {
    AuctionDataManager* save = AuctionDataManager::Instance();
    int left = 0;
    const auto items = lot.AuctionItems();
    for (const auto& ref : items) {
        AuctionItem* item = ref.Get();
        if (!item) continue;
        const int id = item->ItemID();
        Log::Info("Processing AuctionItem with ID " + std::to_string(id) + " in group " + lot.gameObject()->name() + ".");
        auto records = save ? save->GetAuctionItemData(id) : nullptr;
        if (!records || records->empty()) {
            Log::Warning("No auction item data found for item ID " + std::to_string(id) + ".");
            ++left;
            continue;
        }
        bool sold = false;
        for (const AuctionItemData& record : *records) {
            // The twin of this item in another unit's lot may have been sold, not this one.
            if (record.auctionItemID != id || !record.AppliesTo(area, unit)) continue;
            Log::Info("Found data for item ID " + std::to_string(id) + ": isSold = " + TrueFalse(record.isAuctionItemSold) + ".");
            if (record.isAuctionItemSold) {
                Log::Info("Destroying AuctionItem with ID " + std::to_string(id) + " because it is marked as sold.");
                Destroy(item->gameObject());
                sold = true;
                // One matching sold record settles the matter; going on could destroy and log the
                // same item again.
                break;
            }
        }
        if (!sold) ++left;
    }
    return left == 0;
}

void AuctionLifecycle::SpawnCompletedAuctionItems(AuctionManager& manager, int auctionArea) {
    AuctionDataManager* save = Save(manager);
    auto won = save ? save->GetAuctionUnitsWonByArea(auctionArea) : nullptr;
    if (!won || won->empty()) {
        Log::Info("No auction units found for the specified area.");
        return;
    }
    GameManager* director = GameManager::Instance();
    // The won list is copied, so the walk does not depend on the save's records staying unchanged
    // while lots are built and doors opened.
    const auto units = *won;
    for (const AuctionUnitWonData& unit : units) {
        AuctionGroup* lot = ItemFactory::CreateItemGroup(GroupName(unit.itemGroupNumberWon));
        Transform* place = SpawnPoint(manager, auctionArea, unit.auctionUnitNumberWon);
        if (!lot || !place) {
            if (lot) Destroy(lot->gameObject());
            Log::Error("Won unit " + std::to_string(unit.auctionUnitNumberWon) + " of area " + std::to_string(auctionArea + 1) +
                       " cannot be rebuilt from item group " + GroupName(unit.itemGroupNumberWon));
            // A record that cannot be rebuilt costs only its own unit; the remaining won units are
            // still set up.
            continue;
        }
        // Newly built items have a selling price of 0, so the lot is valued again before anything
        // in it can be sold. No bidding range is worked out, because this lot is not up for
        // auction.
        ItemsPriceCalculationHandler::CalculateItemSellingPrice(lot);
        lot->transform()->SetParent(place, false);
        // The door is opened before the sold items are taken out, so a unit whose lot is
        // completely sold still has its door opened although the lot itself is destroyed.
        if (director) director->OpenAuctionDoorForCompletedAuction(auctionArea, unit.auctionUnitNumberWon);
        MarkUnit(*lot, auctionArea, unit.auctionUnitNumberWon);
        if (RemoveSoldItems(*lot, auctionArea, unit.auctionUnitNumberWon)) Destroy(lot->gameObject());
    }
}

// The returned reference is to the manager's reused list, so the next call rewrites what an
// earlier caller still holds. With four units, unit 1 recorded as won and unit 3 as lost, the list
// is 0 and 2. Without save data all units count as free.
const std::vector<int>& AuctionLifecycle::GetAvailableAuctionUnitNumbers(AuctionManager& manager, int auctionAreaNumber) {
    AuctionDataManager* save = Save(manager);
    const int stored = PrefManager::SelectedAuctionAreaNumberPref();
    auto won = save ? save->GetAuctionUnitsWonByArea(stored) : nullptr;
    auto lost = save ? save->GetAuctionUnitsLostByArea(stored) : nullptr;
    manager.availableIndexes.clear();
    for (int i = 0; i < UnitCount(manager, auctionAreaNumber); ++i) {
        const bool isWon = won && std::any_of(won->begin(), won->end(),
                                              [i](const AuctionUnitWonData& u) { return u.auctionUnitNumberWon == i; });
        const bool isLost = lost && std::any_of(lost->begin(), lost->end(),
                                                [i](const AuctionUnitLostData& u) { return u.auctionUnitNumberLost == i; });
        if (!isWon && !isLost) manager.availableIndexes.push_back(i);
    }
    std::sort(manager.availableIndexes.begin(), manager.availableIndexes.end());
    return manager.availableIndexes;
}

// Items are matched by the area and unit stamped on them, not by where they stand now. Those under
// the current lot carry the same stamp but belong to the newer record, so they are passed over;
// without a current lot, each match is flagged.
void AuctionLifecycle::LetGoOfEarlierItems(const AuctionManager& manager, int area, int unit) {
    const AuctionGroup* lot = manager.auctionGroup.Get();
    for (AuctionItem* item : FindObjectsOfType<AuctionItem>()) {
        if (item->AuctionAreaNumber() != area || item->AuctionUnitNumber() != unit) continue;
        if (lot && item->gameObject()->GetComponentInParent<AuctionGroup>() == lot) continue;
        item->SetUnitAuctionedAgain();
    }
}

// A unit without a spawn point is passed over and not reported as empty, since no lot could be
// placed there.
int AuctionLifecycle::FirstEmptyUnit(const AuctionManager& manager, int area) {
    for (int i = 0; i < UnitCount(manager, area); ++i) {
        Transform* place = SpawnPoint(manager, area, i);
        if (place && !place->gameObject()->GetComponentInChildren<AuctionItem>(true)) return i;
    }
    return -1;
}

int AuctionLifecycle::GetAuctioUnitNumber(AuctionManager& manager, int auctionAreaNumber) {
    const std::vector<int> free = GetAvailableAuctionUnitNumbers(manager, auctionAreaNumber);
    // The draw is over positions in the list, not over unit numbers: with units 0 and 2 free,
    // position 1 means unit 2.
    if (!free.empty()) return free[Random::Range(0, static_cast<int>(free.size()))];
    // Every unit has been auctioned: a new lot would otherwise be put among a won unit's items.
    if (int empty = FirstEmptyUnit(manager, auctionAreaNumber); empty >= 0) return empty;
    if (PrefManager::IsTutorialCompleted() == 1 && !manager.isTesting) return 0;
    return Random::Range(0, UnitCount(manager, auctionAreaNumber));
}

// Without bidders the press is ignored, leaving the door and the interface as they are.
void AuctionLifecycle::OnAuctionStartBtn(AuctionManager& manager) {
    TurnManager* turns = TurnManager::Instance();
    if (!turns || turns->bidders.empty()) return;
    if (UIManager* ui = UIManager::Instance()) {
        ui->eventPanelisActive = false;
        ui->DeactivateOherActiveUI();
    }
    if (GameManager* director = GameManager::Instance()) {
        // The callback holds a Ref and tests it, because the manager may be gone by the time the
        // door calls back; a captured raw pointer could not tell.
        Ref<AuctionManager> self(&manager);
        director->OpenAuctionHouseDoor(PrefManager::SelectedAuctionAreaNumberPref(), director->currentAuctionUnitNumber,
                                       [self] {
                                           if (self) self->SetPlayerBiddingUIOnAuctionStart();
                                       });
    }
    manager.SetPlayerBid(false);
}

void AuctionLifecycle::RecordOutcome(AuctionManager& manager, const std::vector<Bidder*>& bidders) {
    PlayerBidder* player = nullptr;
    for (Bidder* bidder : bidders)
        if (auto* p = dynamic_cast<PlayerBidder*>(bidder)) player = p;
    GameManager* director = GameManager::Instance();
    // The unit is no longer chosen-but-unfinished: the turn cycle empties only the copy held
    // here, and a stale record would be resumed, lot and all, at the next choice or start.
    const int area = PrefManager::SelectedAuctionAreaNumberPref();
    if (AuctionDataManager* save = Save(manager)) save->ClearAuctionUnitsNotCompleted(area);
    // No loss is queued when the player won, is not among the bidders, or there is no director to
    // name the unit. The unfinished record is dealt with above, so that happens in all three
    // cases.
    if (!player || player->HasWonBid() || !director) return;
    // The turn cycle records every ended unit among the won ones, and does so just after the
    // winner is settled; a lost unit's lot is gone, so rebuilding it would hand the player the
    // lot for nothing. The move to the lost units therefore waits until that is done: the turn
    // cycle makes it in the same write, and the call on the next frame finds nothing left to do.
    manager.lostArea = area;
    manager.lostUnit = director->currentAuctionUnitNumber;
    manager.Invoke(&AuctionManager::SaveLostUnit, 0.0f);
}

// Resetting both fields to -1 makes a second call return at once, so of two calls for the same
// loss only the first writes. They are reset even when there is no save data, so the loss is not
// tried again later.
void AuctionLifecycle::SaveLostUnit(AuctionManager& manager) {
    if (manager.lostArea < 0) return;
    if (AuctionDataManager* save = Save(manager)) save->SaveAuctionUnitLost(manager.lostArea, manager.lostUnit);
    manager.lostArea = manager.lostUnit = -1;
}

void AuctionLifecycle::OnItemSellButtonClicked(AuctionManager& manager, AuctionItem* item, GameObject* itemSellingPanelClone,
                                               ItemSellingPanelUI* itemSellingPanelUI) {
    if (!manager.inventoryManager) return;
    manager.ItemSellCommand(item, manager.inventoryManager.Get());
    if (itemSellingPanelClone) Destroy(itemSellingPanelClone);
    // Rows already destroyed elsewhere are dropped in the same pass as the sold row, so the list
    // keeps no dead entries.
    if (UIManager* ui = UIManager::Instance())
        std::erase_if(ui->itemSellingPanelUIs,
                      [itemSellingPanelUI](const Ref<ItemSellingPanelUI>& row) { return !row || row.Get() == itemSellingPanelUI; });
    if (PrefManager::IsTutorialCompleted() != 1) CountTutorialSale();
}

// The count stops at kTutorialItemsToSell. If that were 3, the first two sales would raise (14,
// false) and the third (0, true); a further sale would leave the count at 3 and raise (0, true)
// again.
void AuctionLifecycle::CountTutorialSale() {
    TutorialManager* tutorial = TutorialManager::Instance();
    if (!tutorial) return;
    tutorial->totalItemSoldTutoral = std::min(tutorial->totalItemSoldTutoral + 1, TutorialManager::kTutorialItemsToSell);
    if (tutorial->totalItemSoldTutoral < TutorialManager::kTutorialItemsToSell) TutorialManager::onTutorialNextStep.Raise(14, false);
    else TutorialManager::onTutorialNextStep.Raise(0, true);
}

}  // namespace bidtown
