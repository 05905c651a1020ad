/*
 * Checks the typed preference properties against the raw keys of the store, in both directions. A
 * table pairs each integer key with its getter and setter, so one loop can cover them all, while
 * the float sensitivity and the floor under the cash are tested on their own.
 */
#include <functional>

#include "engine/platform/PlayerPrefs.h"
#include "src/game/PrefManager.h"
#include "support/ProgressTest.h"

using namespace bidtown;
using engine::PlayerPrefs;
using testing_support::ProgressTest;

namespace {

// The accessors can be called without a PrefManager object, so plain function wrappers are enough
// to hold them.
struct IntKey {
    const char* key;
    std::function<int()> get;
    std::function<void(int)> set;
};

const IntKey kIntKeys[] = {
    {"soundMuted", PrefManager::IsSoundMuted, PrefManager::SetIsSoundMuted},
    {"hapticEnabled", PrefManager::IsHapticDisabled, PrefManager::SetIsHapticDisabled},
    {"totalCash", PrefManager::TotalCash, PrefManager::SetTotalCash},
    {"playerCurrentXP", PrefManager::PlayerCurrentXP, PrefManager::SetPlayerCurrentXP},
    {"usedItemGroupNumber", PrefManager::UsedItemGroupNumber, PrefManager::SetUsedItemGroupNumber},
    {"isTutorialCompleted", PrefManager::IsTutorialCompleted, PrefManager::SetIsTutorialCompleted},
    {"selectedAuctionAreaNumber", PrefManager::SelectedAuctionAreaNumberPref, PrefManager::SetSelectedAuctionAreaNumberPref},
    {"isAuctionSelected", PrefManager::IsAuctionSelected, PrefManager::SetIsAuctionSelected},
    {"auctionArea1WonUnitNumbers", PrefManager::AuctionArea1WonUnitNumbers, PrefManager::SetAuctionArea1WonUnitNumbers},
    {"auctionArea2WonUnitNumbers", PrefManager::AuctionArea2WonUnitNumbers, PrefManager::SetAuctionArea2WonUnitNumbers},
    {"auctionArea3WonUnitNumbers", PrefManager::AuctionArea3WonUnitNumbers, PrefManager::SetAuctionArea3WonUnitNumbers},
};

}  // namespace

TEST_F(ProgressTest, EveryPropertyReadsZeroOnAFreshStoreAndWritesItsOwnKey) {
    EXPECT_EQ(PrefManager::LookSensitivityValue(), 0.0f);
    for (const IntKey& k : kIntKeys) {
        EXPECT_EQ(k.get(), 0) << k.key;
        // Asked after the getter has run: reading an unset property must not create its key.
        EXPECT_FALSE(PlayerPrefs::HasKey(k.key)) << k.key;
    }
    // Distinct values, so a setter writing a neighbour's key shows up.
    int value = 1;
    // All the writes finish before the first read. Reading each key right after its own write
    // would miss a later setter overwriting it. soundMuted gets 1, hapticEnabled 2, and so on to
    // 11 for the last row.
    for (const IntKey& k : kIntKeys) k.set(value++);
    value = 1;
    for (const IntKey& k : kIntKeys) {
        // The default of -1 is never among the written values, so a missing key cannot pass for a
        // stored one.
        EXPECT_EQ(PlayerPrefs::GetInt(k.key, -1), value) << k.key;
        EXPECT_EQ(k.get(), value) << k.key;
        ++value;
    }
    PrefManager::SetLookSensitivityValue(12.5f);
    EXPECT_EQ(PlayerPrefs::GetFloat("sensitivityValue", 0.0f), 12.5f);
    EXPECT_EQ(PrefManager::LookSensitivityValue(), 12.5f);

    PlayerPrefs::DeleteAll();
    for (const IntKey& k : kIntKeys) EXPECT_EQ(k.get(), 0) << k.key << " after a wipe";
}

TEST_F(ProgressTest, TotalCashIsNeverStoredBelowZero) {
    // The third case is the lowest int, written as a subtraction because 2147483648 does not fit
    // an int literal.
    const std::pair<int, int> cases[] = {{-1, 0}, {0, 0}, {-2147483647 - 1, 0}, {250, 250}};
    for (auto [given, stored] : cases) {
        PrefManager::SetTotalCash(given);
        // -99 would come back only if nothing was stored, so a clamped 0 is told apart from a
        // missing key.
        EXPECT_EQ(PlayerPrefs::GetInt("totalCash", -99), stored) << "set " << given;
    }
}
