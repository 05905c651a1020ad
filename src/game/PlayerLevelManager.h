#pragma once

#include <array>

#include "engine/core/Event.h"
#include "engine/core/Singleton.h"

namespace bidtown {

/// Experience points and the level they give. The XP total is stored; the level is not: each
/// scene start begins at level 1 and steps up at each threshold met exactly from then on.
class PlayerLevelManager : public engine::Singleton<PlayerLevelManager> {
public:
    /// Total XP, read from the store when the component is made.
    int currentXp = 0;
    /// Total XP at which the next level comes; equals currentXp at the last level.
    int requiredTotalXpforNextlevel = 20;
    /// The level shown.
    int playerCurrentLevel = 1;
    /// Set once currentXp is at or past the last threshold; XP stops growing then.
    bool maxLevelReached = false;
    /// Set when a level is gained; the interface clears it when it shows the level-up panel.
    bool hasPlayerLeveledUp = false;
    /// Total XP for levels 2 to 6.
    std::array<int, 5> xpThresholds{20, 80, 200, 380, 640};

    /// Raised with the XP to add (10 for each auction the player wins).
    static inline engine::Event<int> onAuctionEnded;
    /// Raised when the XP bar should show the current values (after the XP fly-up).
    static inline engine::Event<> onXpViewUpdated;

    /// Total XP; the areas and the item group choice read it.
    int CurrentXp() const { return currentXp; }
    /// Total XP for levels 2 to 6.
    const std::array<int, 5>& XpThresholds() const { return xpThresholds; }
    /// Set by a level gained; the interface clears it when it shows the level-up panel.
    bool HasPlayerLeveledUp() const { return hasPlayerLeveledUp; }
    void SetHasPlayerLeveledUp(bool value) { hasPlayerLeveledUp = value; }

    /// Adds XP unless the last level is reached, stores it and checks for a level gained. The
    /// bar waits for onXpViewUpdated.
    void IncreaseXP(int xpAmount);
    /// Fills the XP bar and writes "current / next".
    void UpdateXpBarView();
    /// For a test button placed in the scene.
    void UpdateXPBarViewTestBtn() { UpdateXpBarView(); }

    /// Finds the first threshold above currentXp, or marks the last level reached.
    void SetRequiredXPForNextLevel();
    /// Gains a level when currentXp meets the next threshold exactly, writes the level labels
    /// and moves to the next threshold.
    void SetPlayerLevelAccoordingToXP();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace bidtown
