#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Singleton.h"
#include "src/game/AuctionData.h"
#include "src/game/AuctionDataListWrapper.h"
#include "src/game/AuctionEndData.h"

namespace bidtown {

/// Keeps, across restarts, which storage units are finished or chosen-but-unfinished in each
/// area and which items were sold, in "auctionData.json" of the data folder. The file is loaded
/// when the component is made (before any other component's first frame) and rewritten whole,
/// atomically, after every change.
///
/// A file that cannot be read or parsed is moved aside (to "auctionData.json.bad", or the first
/// free "auctionData.json.bad.N") before anything is written, so the player's data survives for
/// repair; if it cannot be moved, saving stays off for the session rather than overwrite it.
class AuctionDataManager : public engine::Singleton<AuctionDataManager> {
public:
    using AuctionDataListWrapper = bidtown::AuctionDataListWrapper;

    static constexpr const char* fileName = "auctionData.json";
    /// The data folder joined with fileName.
    static std::string FilePath();

    /// The live records, in the order of creation.
    std::vector<AuctionData> auctionDataList;
    /// What the last auction's end took from the progress store; empty once the next auction
    /// is chosen, and in files from before it was kept.
    std::optional<AuctionEndData> lastAuctionEnd;

    /// Records a unit as ended (isWonUnits) or as chosen and not ended, updating the unit's
    /// entry when it has one, then writes the file. An ended unit holds a new lot, so the sold
    /// flags recorded for it are dropped: its lot is rebuilt whole. A unit chosen drops the last
    /// auction's end, which the store took before the choice could be made.
    void SaveAuctionData(int auctionAreaNumber, int auctionUnitNumber, int itemGroupNumber, bool isWonUnits);
    /// Moves a unit whose auction a computer bidder won from the area's ended units to its lost
    /// units, then writes the file: it is never rebuilt, and stays out of the free units.
    void SaveAuctionUnitLost(int auctionAreaNumber, int auctionUnitNumber);
    /// Forgets the area's chosen, unfinished units (a choice that was undone) and writes the file;
    /// with none to forget it writes nothing.
    void ClearAuctionUnitsNotCompleted(int auctionAreaNumber);
    /// Records an item's sold flag for the unit its lot stood in (area and unit -1: no unit, as
    /// earlier versions wrote), updating that unit's flag when it has one, then writes the file.
    /// A negative ID is refused.
    void SaveAuctionItemData(int itemID, bool isItemSold, int auctionAreaNumber = -1, int auctionUnitNumber = -1);

    /// Records what an auction's end takes from the progress store, then writes the file; the
    /// end's other changes belong in the same held write.
    void SaveAuctionEnd(const AuctionEndData& end);

    /// Keeps the changes from here to ReleaseWrites in memory, so that what happens together
    /// (an auction's end: its unit settled and no longer pending) reaches the file in one write
    /// and a kill cannot leave half of it on disk.
    void HoldWrites();
    /// Ends HoldWrites, writing the file once when anything changed meanwhile.
    void ReleaseWrites();
    /// Whether a save file was read at start (a missing one is a fresh game).
    bool FileLoaded() const { return fileLoaded_; }
    /// Whether the file has a record of the area (an auction was chosen or ended there).
    bool HasAreaRecord(int auctionAreaNumber) { return FindAreaRecord(auctionAreaNumber) != nullptr; }

    // The getters return the record's own list, so a change through it is the record's; with no
    // matching record they return a new empty list that belongs to nothing.

    /// The ended units of the first record with that area number.
    AuctionUnitsWonList GetAuctionUnitsWonByArea(int auctionAreaNumber);
    /// The chosen, unfinished units of the first record with that area number.
    AuctionUnitsNotCompletedList GetAuctionUnitsNotCompletedByArea(int auctionAreaNumber);
    /// The lost units of the first record with that area number.
    AuctionUnitsLostList GetAuctionUnitsLostByArea(int auctionAreaNumber);
    /// The sold flags of the first record with that item ID (ID 0 meets the first area record).
    AuctionItemDataList GetAuctionItemData(int itemID);

    void Awake() override;

private:
    void LoadAuctionData();
    /// Writes the live list; false with the reason in `error`.
    bool WriteAuctionData(std::string& error);
    AuctionData* FindAreaRecord(int auctionAreaNumber);
    AuctionData* FindItemRecord(int itemID);
    AuctionData& AreaRecord(int auctionAreaNumber);
    /// Drops the sold flags recorded for this unit, from every record.
    void ClearSoldFlagsOfUnit(int auctionAreaNumber, int auctionUnitNumber);
    void Write();

    /// False once an unreadable file could not be moved aside: saving would overwrite it.
    bool canSave_ = true;
    bool fileLoaded_ = false;
    bool holding_ = false;
    /// A change made while holding, not yet written.
    bool heldChange_ = false;
};

}  // namespace bidtown
