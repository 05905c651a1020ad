#pragma once

#include <functional>

namespace engine {
class Transform;
}

namespace bidtown {

class GameManager;
struct AuctionEndData;

/// The director's handling of the three auction areas and their units: start-up, unlocking,
/// choosing and paying, preparing the chosen unit, the chosen-area marks, the navigation
/// markers, the unit doors and the item group choice. GameManager forwards to it.
class AuctionAreas {
public:
    AuctionAreas() = delete;

    /// Item groups that exist, numbered 1 to kItemGroupCount.
    static constexpr int kItemGroupCount = 10;
    /// Below this total experience new players meet the item groups in order.
    static constexpr int kOrderedGroupsBelowXp = 80;
    /// Seconds the door takes to lift.
    static constexpr float kDoorSeconds = 0.8f;

    static void Start(GameManager& director);
    /// The pause panel's pause, home and resume buttons to the director's operations.
    static void BindPauseButtons(GameManager& director);
    static void SetAuctionAreaLockStatus(GameManager& director);
    static void SelectAuctionArea(GameManager& director, int area, int fee);
    /// Builds the lot and sets up the bidders, markers and marks; false (nothing set up) when
    /// the lot could not be built.
    static bool SetAuctionHouseForAuction(GameManager& director);
    static void SetSelectedAreaStatus(GameManager& director);
    static void ResetSelectedAreaStatus(GameManager& director);
    static void SetAuctionAreaaIndicatorsActiveStatus(GameManager& director, bool atStart, bool isAuctionComplete,
                                                      int area);
    static void OpenAuctionHouseDoor(GameManager& director, int area, int unit, std::function<void()> onDoorOpened);
    static void OpenAuctionDoorForCompletedAuction(GameManager& director, int area, int unit);
    static int GetItemGroupNumber(GameManager& director);
    /// The group after `usedGroup`, wrapping within the groups that exist (a negative stored
    /// value counts as 1).
    static int NextOrderedItemGroup(int usedGroup);

private:
    static engine::Transform* Door(GameManager& director, int area, int unit);
    /// Undoes a choice whose lot could not be built: the marks, the stored choice, the fee.
    static void UndoChoice(GameManager& director, int fee);
    /// Whether the stored choice belongs to an auction that ended, its end saved in the save
    /// file but not yet in the store when the game closed.
    static bool EndedBeforeTheStore();
    /// The save file's record of what that end takes from the store, when it names the
    /// stored area; null otherwise.
    static const AuctionEndData* EndTheStoreMissed();
    static void ShowAlertIconWhenNotSelected();
};

}  // namespace bidtown
