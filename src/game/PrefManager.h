#pragma once

#include <string>

namespace bidtown {

/// The keys of the player's progress and settings in the preference store, each with a typed
/// accessor. Nothing is cached: every read and write goes straight to the store. A key never
/// written reads 0 (0.0 for the float). Flags are the integers 0 and 1; callers treat any
/// non-zero value as true.
class PrefManager {
public:
    PrefManager() = delete;

    // Key names, public for the callers that test a key's presence.
    static inline const std::string soundMutedStr = "soundMuted";
    static inline const std::string hapticEnabledStr = "hapticEnabled";
    static inline const std::string sensitivityValueStr = "sensitivityValue";
    static inline const std::string totalCashStr = "totalCash";
    static inline const std::string playerCurrentXPStr = "playerCurrentXP";
    static inline const std::string usedItemGroupNumberStr = "usedItemGroupNumber";
    static inline const std::string isTutorialCompletedStr = "isTutorialCompleted";
    static inline const std::string selectedAuctionAreaNumberStr = "selectedAuctionAreaNumber";
    static inline const std::string isAuctionSelectedStr = "isAuctionSelected";
    static inline const std::string auctionArea1WonUnitNumbersStr = "auctionArea1WonUnitNumbers";
    static inline const std::string auctionArea2WonUnitNumbersStr = "auctionArea2WonUnitNumbers";
    static inline const std::string auctionArea3WonUnitNumbersStr = "auctionArea3WonUnitNumbers";

    /// 1: every game audio source is muted.
    static int IsSoundMuted();
    static void SetIsSoundMuted(int value);
    /// 1: a light haptic pulse on picking up and dropping an item (the key's name says the
    /// opposite; the stored meaning is what counts).
    static int IsHapticDisabled();
    static void SetIsHapticDisabled(int value);
    /// Rotation speed of the touch look.
    static float LookSensitivityValue();
    static void SetLookSensitivityValue(float value);
    /// The player's cash in whole dollars; a negative value is stored as 0.
    static int TotalCash();
    static void SetTotalCash(int value);
    /// Total experience points earned.
    static int PlayerCurrentXP();
    static void SetPlayerCurrentXP(int value);
    /// Item group number of the last finished auction.
    static int UsedItemGroupNumber();
    static void SetUsedItemGroupNumber(int value);
    /// 1 once the tutorial's closing screen was confirmed.
    static int IsTutorialCompleted();
    static void SetIsTutorialCompleted(int value);
    /// Index 0, 1 or 2 of the auction area last paid for.
    static int SelectedAuctionAreaNumberPref();
    static void SetSelectedAuctionAreaNumberPref(int value);
    /// 1 from paying an area's entry fee until that auction ends.
    static int IsAuctionSelected();
    static void SetIsAuctionSelected(int value);
    /// How many units the player has won in area index 0, 1 and 2 (the keys count from 1).
    static int AuctionArea1WonUnitNumbers();
    static void SetAuctionArea1WonUnitNumbers(int value);
    static int AuctionArea2WonUnitNumbers();
    static void SetAuctionArea2WonUnitNumbers(int value);
    static int AuctionArea3WonUnitNumbers();
    static void SetAuctionArea3WonUnitNumbers(int value);
};

}  // namespace bidtown
