/*
 * Opens and closes the selling panel and the inventory display, and makes a row for each vehicle
 * item that has none. The view keeps no state but its hub reference: row lists, content parents,
 * templates and empty notes all live in the hub. Opening a panel compares the content's child
 * count with the item count to decide whether rows are to be made; the inventory display can also
 * drop rows. Sales run through the auction manager, which gets the item, the row and an object
 * from the row's tree.
 */
#include "src/ui/SellingPanelsView.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/host/PictureRequests.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "src/audio/SoundManager.h"
#include "src/auction/AuctionManager.h"
#include "src/game/EconomyManager.h"
#include "src/game/GameManager.h"
#include "src/game/InventoryManager.h"
#include "src/ui/ItemInventoryDisplayPanelUI.h"
#include "src/ui/ItemSellingPanelUI.h"
#include "src/ui/UIManager.h"

using namespace engine;

namespace bidtown {

namespace {

// An unset element is skipped, so callers need no null checks of their own.
void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Switches the component's whole object, not just the component. For a Ref<GameObject> the plain
// overload above wins, as a non-template is preferred on an equal match.
template <class T>
void SetShown(const Ref<T>& component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}

// Counts every child of the content, whether or not it is in the hub's row list; an unset content
// counts as 0.
int RowCount(const Ref<Transform>& content) { return content ? static_cast<int>(content->childCount()) : 0; }

/// The item's picture is drawn from its own model; the window renders it before the row shows.
void RequestPicture(AuctionItem& item) { PictureRequests::Add(item.ItemSprite(), item.gameObject()); }

// Matches by item pointer, not by ID: with two items of ID 101 and a row for the first, the second
// still gets its own, and both objects are named "SellRow101".
template <class Row>
bool HasRow(const std::vector<Ref<Row>>& rows, const AuctionItem* item) {
    return std::any_of(rows.begin(), rows.end(), [item](const Ref<Row>& row) { return row && row->item.Get() == item; });
}

// A null item or a null list counts as not in the vehicle, so the removal below drops such rows.
bool InVehicle(const std::vector<Ref<AuctionItem>>* items, const AuctionItem* item) {
    return item && items && std::any_of(items->begin(), items->end(), [item](const Ref<AuctionItem>& i) { return i.Get() == item; });
}

void PlayClick() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBtnClickSound();
}

}  // namespace

// The scene search runs only when there is no director or its inventory field is unset.
InventoryManager* SellingPanelsView::Inventory() {
    if (GameManager* director = GameManager::Instance(); director && director->inventoryManager)
        return director->inventoryManager.Get();
    return FindObjectOfType<InventoryManager>();
}

// Selling panel

void SellingPanelsView::SetItemSellingActiveState(bool activeState) {
    const bool walking = !activeState;
    SetShown(hub_.navHudCanvasGO, walking);
    // Only the alpha changes, so the bar's object stays active.
    if (hub_.instructionBarCVG) hub_.instructionBarCVG->SetAlpha(walking ? 1.0f : 0.0f);
    // The group is hidden by alpha while its object stays active, so interaction and raycast
    // blocking have to be switched along with it.
    if (PanelGroup* controls = hub_.fpControlCV.Get()) {
        controls->SetAlpha(walking ? 1.0f : 0.0f);
        controls->SetInteractable(walking);
        controls->SetBlocksRaycasts(walking);
    }
    hub_.SetExtraButtonsShown(walking);
    SetShown(hub_.itemSellingPanel, activeState);
    SetShown(hub_.commonGameplayUIGO, walking);
    SetShown(hub_.auctionsBtn, walking);
    // The hand is put away on closing as well as on opening.
    hub_.SetInteractionHandActiveState(false);
    hub_.eventPanelisActive = activeState;

    InventoryManager* inventory = Inventory();
    auto* items = inventory ? inventory->GetInventoryItems() : nullptr;
    // With 2 rows and 3 items the missing row is made here. The note comes after that step because
    // it goes by the rows now in the content, not by the item list.
    if (activeState) {
        if (!items) Log::Info("SetItemSellingActiveState--Dont have Items in inventory");
        else if (RowCount(hub_.itemSellingPanelContent) < static_cast<int>(items->size())) SetItemPanelView();
        SetShown(hub_.itemSellingPanelEmptyGO, RowCount(hub_.itemSellingPanelContent) == 0);
        return;
    }
    if (GameManager* director = GameManager::Instance(); director && director->pawnShopVitualCamGO)
        director->SetPawnShopCamActiveSet(false);
    EconomyManager::onCashViewUpdated.Raise();
}

// Can be called again at any time: with items A, B and C and rows for A and B, only C gets one.
void SellingPanelsView::SetItemPanelView() {
    InventoryManager* inventory = Inventory();
    auto* items = inventory ? inventory->GetInventoryItems() : nullptr;
    if (!items) {
        Log::Info("Tesk--List is null");
        return;
    }
    GameObject* rowTemplate = hub_.itemSellingPanelInfoTemplate.Get();
    if (!rowTemplate) return;
    // A copy: selling from a row changes the inventory.
    const std::vector<Ref<AuctionItem>> shown = *items;
    for (const Ref<AuctionItem>& entry : shown) {
        AuctionItem* item = entry.Get();
        if (!item || HasRow(hub_.itemSellingPanelUIs, item)) continue;
        GameObject* rowObject = Instantiate(rowTemplate, hub_.itemSellingPanelContent.Get(), false);
        rowObject->SetName(std::string(kSellRowPrefix) + std::to_string(item->ItemID()));
        auto* row = rowObject->GetComponent<ItemSellingPanelUI>();
        if (!row) continue;
        hub_.itemSellingPanelUIs.emplace_back(row);
        RequestPicture(*item);
        row->SetItem(*item);
        Button* sell = row->itemSellBtn.Get();
        if (!sell) continue;
        // Clears what the copied button came with, so that a press runs just the two listeners
        // added below.
        sell->onClick.RemoveAllListeners();
        // The press comes after this loop has ended, so the listener holds its own Refs by value.
        // The clone is the button's parent object, or the row itself when the button has no
        // parent.
        Ref<ItemSellingPanelUI> record(row);
        Ref<AuctionItem> sold(item);
        Ref<GameObject> clone(sell->transform()->parent() ? sell->transform()->parent()->gameObject() : rowObject);
        // The director is looked up at the press, not when the row is made; without one, or
        // without its auction manager, nothing is sold but the click still sounds.
        sell->onClick.AddListener(row, [record, sold, clone] {
            GameManager* director = GameManager::Instance();
            if (director && director->auctionManager)
                director->auctionManager->OnItemSellButtonClicked(sold.Get(), clone.Get(), record.Get());
        });
        sell->onClick.AddListener(row, &PlayClick);
    }
}

// Inventory display

void SellingPanelsView::SetDisplayInventoryPanelActiveState(bool activeState) {
    PlayClick();
    SetShown(hub_.navHudCanvasGO, !activeState);
    SetShown(hub_.inventoryDisplayPanelGO, activeState);
    // Closing leaves the rows as they are; they are compared with the vehicle at the next opening.
    if (!activeState) return;
    InventoryManager* inventory = Inventory();
    auto* items = inventory ? inventory->GetInventoryItems() : nullptr;
    // Without a list all rows go and the note is shown outright, with no row count.
    if (!items) {
        RemoveItemFromInventoryDisplay(true);
        Log::Info("SetDisplayInventoryPanelActiveState--Dont have Items in inventory");
        SetShown(hub_.inventoryDisplayPanelEmptyGO, true);
        return;
    }
    const int rows = RowCount(hub_.inventoryDisplayPanelContent);
    const int count = static_cast<int>(items->size());
    // 3 rows for 5 items adds the missing ones; 5 rows for 3 items drops those whose item has
    // gone.
    if (rows < count) SetInventoryDisplayPanelView();
    else if (count < rows) RemoveItemFromInventoryDisplay(false);
    SetShown(hub_.inventoryDisplayPanelEmptyGO, RowCount(hub_.inventoryDisplayPanelContent) == 0);
}

void SellingPanelsView::SetInventoryDisplayPanelView() {
    InventoryManager* inventory = Inventory();
    auto* items = inventory ? inventory->GetInventoryItems() : nullptr;
    GameObject* rowTemplate = hub_.itemInventoryDisplayUITemplate.Get();
    if (!items || !rowTemplate) return;
    // Walks the live list, not a copy, so nothing called in this loop may add or remove inventory
    // items.
    for (const Ref<AuctionItem>& entry : *items) {
        AuctionItem* item = entry.Get();
        if (!item || HasRow(hub_.itemInventoryDisplayPanelUIs, item)) continue;
        GameObject* rowObject = Instantiate(rowTemplate, hub_.inventoryDisplayPanelContent.Get(), false);
        rowObject->SetName(std::string(kInventoryRowPrefix) + std::to_string(item->ItemID()));
        auto* row = rowObject->GetComponent<ItemInventoryDisplayPanelUI>();
        if (!row) continue;
        hub_.itemInventoryDisplayPanelUIs.emplace_back(row);
        RequestPicture(*item);
        row->SetItem(*item);
    }
}

void SellingPanelsView::RemoveItemFromInventoryDisplay(bool inventoryEmpty) {
    auto& rows = hub_.itemInventoryDisplayPanelUIs;
    InventoryManager* inventory = Inventory();
    auto* items = inventory ? inventory->GetInventoryItems() : nullptr;
    // The predicate destroys as it filters: returning true also takes the entry off the hub's
    // list. With rows for A, B and C and only A and C on the vehicle, B's object is destroyed and
    // its entry erased.
    std::erase_if(rows, [&](const Ref<ItemInventoryDisplayPanelUI>& row) {
        // Has to come first, since the next test reads the row's item.
        if (!row) return true;
        if (!inventoryEmpty && InVehicle(items, row->item.Get())) return false;
        Destroy(row->gameObject());
        return true;
    });
}

}  // namespace bidtown
