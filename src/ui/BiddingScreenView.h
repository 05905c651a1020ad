#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class PanelGroup;
class TextLabel;
}  // namespace engine

namespace bidtown {

class UIManager;

/// The bidding screen's body: the opponents list, the player's bid controls and pending bid,
/// the turn timer, the bidders' floating labels and the not-enough-money alert. The auction
/// decides; this only shows. The hub owns it and forwards its operations here.
class BiddingScreenView {
public:
    /// The timer bar's stages.
    static inline const engine::Color kTimerGreen{89.0f / 255.0f, 228.0f / 255.0f, 46.0f / 255.0f, 1.0f};
    static inline const engine::Color kTimerOrange{243.0f / 255.0f, 144.0f / 255.0f, 56.0f / 255.0f, 1.0f};
    static inline const engine::Color kTimerRed{243.0f / 255.0f, 56.0f / 255.0f, 56.0f / 255.0f, 1.0f};
    /// Seconds an "I am out" label stays before it fades.
    static constexpr float kOutLabelSeconds = 3.5f;

    explicit BiddingScreenView(UIManager& hub) : hub_(hub) {}

    void SetBiddingScreenUIActiveState(bool activeState);
    /// Enables or disables the raise, lower and bid buttons; enabling first tells the
    /// proposal to take its lower step.
    void ShowPlayerBiddingPanel(bool activeState);
    /// The pending bid in the shortest number form, the step as a whole number.
    void UpdatePlayerBidingAmountTxt(float currentBidAmount, int bidIncrement);
    /// Seconds shown without their fraction, the fill as a share of the whole turn, the
    /// colour by the seconds left.
    void UpdateTimerView(float timerValue, float timeValueForDiplay);
    /// The bar's colour for `timerValue` seconds left: green from 7, orange 4 to 6, red to 3,
    /// green in the gaps between.
    static engine::Color TimerColor(float timerValue);
    /// Adds one row per computer bidder of the director's list, in list order.
    void SetOpponentsPanelView();
    /// A bidder's floating label: "$amount!" under its title, or "I am out" that fades.
    void SetBidAmountTxtView(engine::PanelGroup* bidAmountContainerCanvasGroup, float txtAlpha,
                             engine::TextLabel* bidAmountTxt, engine::TextLabel* bidAmoutTitie, float amountToShow,
                             bool cannotBid);
    /// Waits kOutLabelSeconds of game time, then hides the label's group.
    static engine::Routine SetBidAmountDeactiveIfCannotBid(engine::Ref<engine::PanelGroup> bidAmountContainerCanvasGroup);
    void CloseNotEnoughBidMoneyPanel();
    /// Hides the opponents list; the start button does it once the auction starts.
    void CloseOpponentsPanelScreen();

private:
    void KeepStartButtonClosingTheList();
    UIManager& hub_;
};

}  // namespace bidtown
