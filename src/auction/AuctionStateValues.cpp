/*
 * Publishes the auction's current state as named values for StateReader. Register hands over small
 * functions that look up the scene's objects when they are called, so no pointer to a scene object
 * is held between reads. When the object behind a value is missing, the answer is JSON null, which
 * keeps an unknown value apart from 0, false or an empty list.
 */
#include "src/auction/AuctionStateValues.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/script/StateReader.h"
#include "engine/ui/Button.h"
#include "src/auction/AuctionGroup.h"
#include "src/auction/AuctionItem.h"
#include "src/auction/AuctionManager.h"
#include "src/auction/PlaceBidOnGroupCommand.h"
#include "src/auction/PlayerBidder.h"
#include "src/auction/TurnManager.h"
#include "src/game/GameManager.h"
#include "src/game/PrefManager.h"
#include "src/ui/UIManager.h"

namespace bidtown {

using engine::StateReader;
using nlohmann::json;

namespace {

// Indexes count from 0 but names from 1: area 0, unit 2 becomes "1-3".
std::string UnitName(std::size_t area, std::size_t unit) { return std::to_string(area + 1) + "-" + std::to_string(unit + 1); }

template <class Read>
void AddDirector(const std::string& name, Read read) {
    StateReader::Add(name, [read] {
        GameManager* director = GameManager::Instance();
        // A reader may return a plain value or json, so it can report null itself even when the
        // director exists. The round brackets matter, as nlohmann can take braces for a
        // one-element array.
        return director ? json(read(*director)) : json();
    });
}

template <class Read>
void AddTurns(const char* name, Read read) {
    StateReader::Add(name, [read] {
        TurnManager* turns = TurnManager::Instance();
        return turns ? json(read(*turns)) : json();
    });
}

json OpenDoors(const GameManager& director) {
    std::vector<std::string> open;
    for (std::size_t area = 0; area < director.auctionStartPoints.size(); ++area) {
        const AuctionStartPoints& points = director.auctionStartPoints[area];
        for (std::size_t unit = 0; unit < points.auctionHouseDoors.size(); ++unit) {
            // The 0.01 allowance accepts a door that stops just short: with a target height of 3,
            // one at 2.995 is listed and one at 2.9 is not.
            const auto& door = points.auctionHouseDoors[unit];
            // A door counts as open once it has finished its lift.
            if (door && door->localPosition().y >= points.doorTargetYPos - 0.01f) open.push_back(UnitName(area, unit));
        }
    }
    return open;
}

// Stock is read from the scene, not from the save: a unit is listed as long as an item is found
// under its spawn point, so one unsold item is enough.
json StockedUnits(const AuctionManager& auction) {
    std::vector<std::string> stocked;
    for (std::size_t area = 0; area < auction.auctionAreaSpawnPoints.size(); ++area) {
        const auto& points = auction.auctionAreaSpawnPoints[area].itemGroupSpawnPoints;
        for (std::size_t unit = 0; unit < points.size(); ++unit)
            if (points[unit] && !points[unit]->gameObject()->GetComponentsInChildren<AuctionItem>().empty())
                stocked.push_back(UnitName(area, unit));
    }
    return stocked;
}

}  // namespace

void AuctionStateValues::Register() {
    AddDirector("auction.unit", [](const GameManager& d) { return d.currentAuctionUnitNumber + 1; });
    AddDirector("auction.openDoors", [](const GameManager& d) { return OpenDoors(d); });
    AddDirector("auction.stockedUnits", [](const GameManager& d) {
        return d.auctionManager ? StockedUnits(*d.auctionManager) : json();
    });
    AddDirector("auction.lotItems", [](const GameManager& d) {
        if (!d.auctionManager || !d.auctionManager->auctionGroup) return json();
        int count = 0;
        // Dead references are not counted: five entries of which two are gone give 3.
        for (const auto& item : d.auctionManager->auctionGroup->AuctionItems()) count += item ? 1 : 0;
        // Wrapped by hand because the early return is json, and a lambda's return statements must
        // agree on one type.
        return json(count);
    });
    AddTurns("auction.bidders", [](const TurnManager& t) { return t.bidders.size(); });
    AddTurns("auction.completed", [](const TurnManager& t) { return t.AuctionIsCompleted; });
    AddTurns("auction.playerBid", [](const TurnManager& t) {
        PlayerBidder* player = t.Player();
        return player ? StateReader::Number(player->currentBidAmount) : json();
    });
    // A negative price is treated as no price and becomes null, so a price of 0 can still be told
    // apart.
    AddTurns("auction.lastPrice", [](const TurnManager& t) { return t.lastLotPrice < 0 ? json() : json(t.lastLotPrice); });
    // PublishedBid is called without an object, so the presence of a GameManager decides between a
    // number and null.
    StateReader::Add("auction.highestBid", [] {
        return GameManager::Instance() ? StateReader::Number(PlaceBidOnGroupCommand::PublishedBid()) : json();
    });
    StateReader::Add("auction.bidControls", [] {
        UIManager* hub = UIManager::Instance();
        return hub && hub->playerBidBtn ? json(hub->playerBidBtn->interactable()) : json();
    });
    AddDirector("auction.itemGroup", [](const GameManager& d) { return d.itemGroupNumGlobal; });
    int (*const counts[3])() = {&PrefManager::AuctionArea1WonUnitNumbers, &PrefManager::AuctionArea2WonUnitNumbers,
                                &PrefManager::AuctionArea3WonUnitNumbers};
    // The getter is captured by value because the table is local to Register and gone by the time
    // a value is read. Entry 0 answers for wonUnits.area1. The director is not used by the getter;
    // it only decides whether the value is null.
    for (int area = 0; area < 3; ++area)
        AddDirector("wonUnits.area" + std::to_string(area + 1), [count = counts[area]](const GameManager&) { return count(); });
}

}  // namespace bidtown
