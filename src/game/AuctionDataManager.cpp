/*
 * Holds the auction records in memory and mirrors them to the save file. Awake loads the file
 * once; after that the Save and Clear methods find or create a record, change its lists and write
 * the entire state again. Write is the step that respects a hold: between HoldWrites and
 * ReleaseWrites it only notes that something changed. Area records are looked up by area number
 * and item records by item ID in the same vector, with the first match winning.
 */
#include "src/game/AuctionDataManager.h"

#include <algorithm>

#include "engine/platform/DataFolder.h"
#include "engine/platform/File.h"
#include "engine/platform/Log.h"
#include "src/game/AuctionDataFormat.h"

using namespace engine;

namespace bidtown {

namespace {

// Fills a null list in place and returns the same pointer by reference, so the new list belongs to
// the record and not just to the caller.
template <class T>
std::shared_ptr<std::vector<T>>& EnsureList(std::shared_ptr<std::vector<T>>& list) {
    if (!list) list = std::make_shared<std::vector<T>>();
    return list;
}

}  // namespace

std::string AuctionDataManager::FilePath() {
    return DataFolder::File(fileName);
}

void AuctionDataManager::Awake() { LoadAuctionData(); }

// A missing file returns early with saving still on. A failed read and a failed parse share the
// path at the bottom, where the records in memory stay as they were and fileLoaded_ stays false.
void AuctionDataManager::LoadAuctionData() {
    std::string path = FilePath();
    if (!File::Exists(path)) {
        Log::Warning("No auction data file found.");
        return;
    }
    std::string text, error;
    if (!File::ReadAllText(path, text)) {
        error = File::lastError();
    } else if (auto wrapper = AuctionDataFormat::Read(text, &error)) {
        auctionDataList = std::move(wrapper->auctionDataList);
        lastAuctionEnd = wrapper->lastAuctionEnd;
        fileLoaded_ = true;
        Log::Info("Auction data loaded.");
        return;
    }
    Log::Error("Could not load auction data from " + path + ": " + error);
    // An empty result means the file is still in place, so canSave_ goes off; otherwise the path
    // is free and the next change creates a new file there.
    std::string moved = File::MoveAside(path);
    if (!moved.empty()) {
        Log::Warning("The unreadable auction data file was kept as " + moved);
    } else {
        canSave_ = false;
        Log::Error("The unreadable auction data file could not be moved aside; auction progress will not be saved this session.");
    }
}

bool AuctionDataManager::WriteAuctionData(std::string& error) {
    if (!canSave_) {
        error = "saving is off because the unreadable save file is still in its place";
        return false;
    }
    // Carries the full state, so a change whose write failed is still in memory and reaches the
    // file with the next write that succeeds.
    AuctionDataListWrapper wrapper{auctionDataList, lastAuctionEnd};
    if (!File::WriteAllText(FilePath(), AuctionDataFormat::Write(wrapper))) {
        error = File::lastError();
        return false;
    }
    Log::Info("Auction data saved.");
    return true;
}

AuctionData* AuctionDataManager::FindAreaRecord(int auctionAreaNumber) {
    for (AuctionData& d : auctionDataList)
        if (d.auctionAreaNumber == auctionAreaNumber) return &d;
    return nullptr;
}

AuctionData* AuctionDataManager::FindItemRecord(int itemID) {
    for (AuctionData& d : auctionDataList)
        if (d.auctionItemID == itemID) return &d;
    return nullptr;
}

// The reference points into the vector, so it is good only until another record is added.
AuctionData& AuctionDataManager::AreaRecord(int auctionAreaNumber) {
    if (AuctionData* record = FindAreaRecord(auctionAreaNumber)) return *record;
    AuctionData fresh;
    fresh.auctionAreaNumber = auctionAreaNumber;
    auctionDataList.push_back(fresh);
    return auctionDataList.back();
}

void AuctionDataManager::HoldWrites() { holding_ = true; }

// A hold is a flag and not a count: one release ends it however many times HoldWrites was called.
// The flag is cleared before Write, which would otherwise just note the change again.
void AuctionDataManager::ReleaseWrites() {
    holding_ = false;
    if (!heldChange_) return;
    heldChange_ = false;
    Write();
}

void AuctionDataManager::Write() {
    if (holding_) {
        heldChange_ = true;
        return;
    }
    std::string error;
    if (!WriteAuctionData(error)) Log::Error("Error saving auction data: " + error);
}

void AuctionDataManager::SaveAuctionData(int auctionAreaNumber, int auctionUnitNumber, int itemGroupNumber,
                                         bool isWonUnits) {
    // The pointer stays good through the calls below, because they edit lists inside records and
    // add or remove no record.
    AuctionData* record = &AreaRecord(auctionAreaNumber);
    if (isWonUnits) {
        // A lost unit auctioned again (every unit was used) is no longer empty.
        std::erase(*EnsureList(record->auctionUnitsLost), AuctionUnitLostData{auctionUnitNumber});
        // Items of the unit's earlier lot that were sold say nothing of the new one.
        ClearSoldFlagsOfUnit(auctionAreaNumber, auctionUnitNumber);
        // An ended unit is not taken off the pending list here; ClearAuctionUnitsNotCompleted does
        // that, and a hold around both calls puts them in one write.
        auto& won = *EnsureList(record->auctionUnitsWon);
        auto it = std::find_if(won.begin(), won.end(),
                               [&](const AuctionUnitWonData& u) { return u.auctionUnitNumberWon == auctionUnitNumber; });
        if (it != won.end()) it->itemGroupNumberWon = itemGroupNumber;
        else won.push_back({auctionUnitNumber, itemGroupNumber});
    } else {
        lastAuctionEnd.reset();
        auto& pending = *EnsureList(record->auctionUnitsNotCompleted);
        auto it = std::find_if(pending.begin(), pending.end(), [&](const AuctionUnitNotCompletedData& u) {
            return u.auctionUnitNumberNotCompleted == auctionUnitNumber;
        });
        // Keeps one entry per unit: choosing unit 3 with group 5 and later with group 7 leaves a
        // single entry holding 7.
        if (it != pending.end()) it->itemGroupNumberNotCompleted = itemGroupNumber;
        else pending.push_back({auctionUnitNumber, itemGroupNumber});
    }
    Write();
}

void AuctionDataManager::SaveAuctionEnd(const AuctionEndData& end) {
    lastAuctionEnd = end;
    Write();
}

void AuctionDataManager::SaveAuctionUnitLost(int auctionAreaNumber, int auctionUnitNumber) {
    AuctionData& record = AreaRecord(auctionAreaNumber);
    // The mirror of the won branch of SaveAuctionData, which takes the unit off the lost list.
    // Together they keep a unit from standing in both lists, and the search below keeps a repeated
    // call from adding it twice.
    std::erase_if(*EnsureList(record.auctionUnitsWon),
                  [&](const AuctionUnitWonData& u) { return u.auctionUnitNumberWon == auctionUnitNumber; });
    auto& lost = *EnsureList(record.auctionUnitsLost);
    if (std::find(lost.begin(), lost.end(), AuctionUnitLostData{auctionUnitNumber}) == lost.end())
        lost.push_back({auctionUnitNumber});
    Write();
}

// Sold flags are filed under their item's record, so the flags of one unit can be spread over many
// records and all of them are searched. Flags stored with -1 for area and unit do not match a real
// unit and stay.
void AuctionDataManager::ClearSoldFlagsOfUnit(int auctionAreaNumber, int auctionUnitNumber) {
    for (AuctionData& d : auctionDataList)
        if (d.auctionItemDatas)
            std::erase_if(*d.auctionItemDatas, [&](const AuctionItemData& i) {
                return i.auctionAreaNumber == auctionAreaNumber && i.auctionUnitNumber == auctionUnitNumber;
            });
}

void AuctionDataManager::ClearAuctionUnitsNotCompleted(int auctionAreaNumber) {
    AuctionData* record = FindAreaRecord(auctionAreaNumber);
    // Nothing chosen and unfinished: the file already says so.
    if (!record || !record->auctionUnitsNotCompleted || record->auctionUnitsNotCompleted->empty()) return;
    record->auctionUnitsNotCompleted->clear();
    Write();
}

void AuctionDataManager::SaveAuctionItemData(int itemID, bool isItemSold, int auctionAreaNumber, int auctionUnitNumber) {
    if (itemID < 0) {
        Log::Warning("Invalid itemID provided.");
        return;
    }
    AuctionData* record = FindItemRecord(itemID);
    if (!record) {
        AuctionData fresh;
        fresh.auctionItemID = itemID;
        auctionDataList.push_back(fresh);
        // Taken after push_back, which may move the records to new memory.
        record = &auctionDataList.back();
    }
    auto& items = *EnsureList(record->auctionItemDatas);
    // Half a location counts as none: area 2 with unit -1 is stored as -1 and -1, so such flags
    // share one entry per item.
    if (auctionAreaNumber < 0 || auctionUnitNumber < 0) auctionAreaNumber = auctionUnitNumber = -1;
    // The unit is part of the match, so item 12 sold from area 0, unit 3 and from area 1, unit 5
    // keeps two separate flags.
    auto it = std::find_if(items.begin(), items.end(), [&](const AuctionItemData& i) {
        return i.auctionItemID == itemID && i.auctionAreaNumber == auctionAreaNumber && i.auctionUnitNumber == auctionUnitNumber;
    });
    if (it != items.end()) it->isAuctionItemSold = isItemSold;
    else items.push_back({itemID, isItemSold, auctionAreaNumber, auctionUnitNumber});
    std::string error;
    if (!WriteAuctionData(error))
        Log::Error("Error saving auction item data for itemID " + std::to_string(itemID) + ": " + error);
}

// A change made through the returned list is in memory only, since the getters do not write; it
// reaches the file with the next write.
AuctionUnitsWonList AuctionDataManager::GetAuctionUnitsWonByArea(int auctionAreaNumber) {
    if (AuctionData* record = FindAreaRecord(auctionAreaNumber)) return EnsureList(record->auctionUnitsWon);
    return std::make_shared<std::vector<AuctionUnitWonData>>();
}

AuctionUnitsNotCompletedList AuctionDataManager::GetAuctionUnitsNotCompletedByArea(int auctionAreaNumber) {
    if (AuctionData* record = FindAreaRecord(auctionAreaNumber)) return EnsureList(record->auctionUnitsNotCompleted);
    return std::make_shared<std::vector<AuctionUnitNotCompletedData>>();
}

AuctionUnitsLostList AuctionDataManager::GetAuctionUnitsLostByArea(int auctionAreaNumber) {
    if (AuctionData* record = FindAreaRecord(auctionAreaNumber)) return EnsureList(record->auctionUnitsLost);
    return std::make_shared<std::vector<AuctionUnitLostData>>();
}

AuctionItemDataList AuctionDataManager::GetAuctionItemData(int itemID) {
    if (AuctionData* record = FindItemRecord(itemID)) return EnsureList(record->auctionItemDatas);
    return std::make_shared<std::vector<AuctionItemData>>();
}

}  // namespace bidtown
