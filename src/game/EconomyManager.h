#pragma once

#include "engine/core/Event.h"
#include "engine/core/Singleton.h"

namespace bidtown {

/// The player's cash: adds and deducts whole dollars with their checks, keeps the total in the
/// progress store, grants the starting cash on a fresh store, and fills the two cash labels
/// when onCashViewUpdated is raised (after the fly-up, not on every change).
class EconomyManager : public engine::Singleton<EconomyManager> {
public:
    /// Cash granted at the first start on a fresh store.
    static constexpr int kStartingCash = 5000;

    /// Total after the last successful add or deduct; informational, reads go to the store.
    int totalCashAmount = 0;

    /// Raised when the cash labels should show the stored total.
    static inline engine::Event<> onCashViewUpdated;

    /// The stored total.
    int TotalCashAmount() const;
    /// Adds a positive amount and plays the cash sound. A total that would pass the 32-bit
    /// limit stays at the limit.
    void AddCash(int cashAmount);
    /// Deducts a positive amount no greater than the total and plays the cash sound.
    void DeductCash(int cashAmount);
    /// True when the stored total is at least `moneyToDeduct`.
    bool HaveEnoughMoney(int moneyToDeduct) const;
    /// Writes the stored total into the HUD and the area panel cash labels.
    void UpdateCashPanelView();

    void Start() override;
    void OnDestroy() override;
};

}  // namespace bidtown
