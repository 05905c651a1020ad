/*
 * Ties each progress or settings value to one key in PlayerPrefs. The integers pass through the
 * Get and Set helpers, while the look sensitivity uses the float calls directly. Apart from the
 * cash total, values are written as given, with no range check.
 */
#include "src/game/PrefManager.h"

#include <algorithm>

#include "engine/platform/PlayerPrefs.h"

using engine::PlayerPrefs;

namespace bidtown {

namespace {
// The default of 0 means that a new player starts unmuted, without cash and with the tutorial
// still to do.
int Get(const std::string& key) { return PlayerPrefs::GetInt(key, 0); }
void Set(const std::string& key, int value) { PlayerPrefs::SetInt(key, value); }
}  // namespace

int PrefManager::IsSoundMuted() { return Get(soundMutedStr); }
void PrefManager::SetIsSoundMuted(int value) { Set(soundMutedStr, value); }
// The value is not inverted on the way in or out. Changing the key's text would make existing
// players' choice read as 0.
int PrefManager::IsHapticDisabled() { return Get(hapticEnabledStr); }
void PrefManager::SetIsHapticDisabled(int value) { Set(hapticEnabledStr, value); }
float PrefManager::LookSensitivityValue() { return PlayerPrefs::GetFloat(sensitivityValueStr, 0.0f); }
void PrefManager::SetLookSensitivityValue(float value) { PlayerPrefs::SetFloat(sensitivityValueStr, value); }
int PrefManager::TotalCash() { return Get(totalCashStr); }
// The clamp acts on writes only: -30 is stored as 0, but a negative number already in the store is
// returned as it is.
void PrefManager::SetTotalCash(int value) { Set(totalCashStr, std::max(value, 0)); }
int PrefManager::PlayerCurrentXP() { return Get(playerCurrentXPStr); }
void PrefManager::SetPlayerCurrentXP(int value) { Set(playerCurrentXPStr, value); }
int PrefManager::UsedItemGroupNumber() { return Get(usedItemGroupNumberStr); }
void PrefManager::SetUsedItemGroupNumber(int value) { Set(usedItemGroupNumberStr, value); }
int PrefManager::IsTutorialCompleted() { return Get(isTutorialCompletedStr); }
void PrefManager::SetIsTutorialCompleted(int value) { Set(isTutorialCompletedStr, value); }
// An unset key reads 0, which is also a valid area index; IsAuctionSelected tells whether a choice
// is in force.
int PrefManager::SelectedAuctionAreaNumberPref() { return Get(selectedAuctionAreaNumberStr); }
void PrefManager::SetSelectedAuctionAreaNumberPref(int value) { Set(selectedAuctionAreaNumberStr, value); }
int PrefManager::IsAuctionSelected() { return Get(isAuctionSelectedStr); }
void PrefManager::SetIsAuctionSelected(int value) { Set(isAuctionSelectedStr, value); }
// Callers pick the accessor themselves: area index 2 goes with AuctionArea3. The setters replace
// the count, so adding a win means reading, adding one and writing back.
int PrefManager::AuctionArea1WonUnitNumbers() { return Get(auctionArea1WonUnitNumbersStr); }
void PrefManager::SetAuctionArea1WonUnitNumbers(int value) { Set(auctionArea1WonUnitNumbersStr, value); }
int PrefManager::AuctionArea2WonUnitNumbers() { return Get(auctionArea2WonUnitNumbersStr); }
void PrefManager::SetAuctionArea2WonUnitNumbers(int value) { Set(auctionArea2WonUnitNumbersStr, value); }
int PrefManager::AuctionArea3WonUnitNumbers() { return Get(auctionArea3WonUnitNumbersStr); }
void PrefManager::SetAuctionArea3WonUnitNumbers(int value) { Set(auctionArea3WonUnitNumbersStr, value); }

}  // namespace bidtown
