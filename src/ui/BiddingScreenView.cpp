#include "src/ui/BiddingScreenView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "src/auction/AIHandler.h"
#include "src/auction/AuctionManager.h"
#include "src/auction/OpponentsData.h"
#include "src/auction/TurnManager.h"
#include "src/audio/SoundManager.h"
#include "src/game/GameManager.h"
#include "src/game/Money.h"
#include "src/ui/OpponentsPanelUI.h"
#include "src/ui/UIManager.h"

namespace bidtown {

using namespace engine;

namespace {

/// Label offsets in the label canvas's units (a bidder's label is 130 high): "I am out" alone in
/// the middle, or the amount under its title.
const Vector2 kOutLabelPosition{0.0f, 0.0f};
const Vector2 kAmountLabelPosition{0.0f, -18.0f};

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

/// Seconds without their fraction (9.7 shows as 9); NaN and out-of-range values stay in range.
long long WholeSeconds(float seconds) {
    // NaN passes through a clamp unchanged and has no integer value, so it is caught first. The
    // clamp then keeps the conversion defined, as 1e15 fits a long long with room to spare. A
    // value such as -0.4 shows as 0, since trunc cuts towards zero.
    if (std::isnan(seconds)) return 0;
    return static_cast<long long>(std::trunc(std::clamp(static_cast<double>(seconds), -1e15, 1e15)));
}

void SetInteractable(const Ref<engine::Button>& button, bool on) {
    if (button) button->SetInteractable(on);
}

}  // namespace

void BiddingScreenView::SetBiddingScreenUIActiveState(bool activeState) { SetShown(hub_.biddingScreenUI, activeState); }

void BiddingScreenView::ShowPlayerBiddingPanel(bool activeState) {
    // Raised while the buttons are still as they were, and just on enabling; a call with false
    // raises nothing.
    if (activeState) AuctionManager::onPlayerBiddingBtnActive.Raise(false);
    SetInteractable(hub_.playerBidIncreaseBtn, activeState);
    SetInteractable(hub_.playerBidDecreaseBtn, activeState);
    SetInteractable(hub_.playerBidBtn, activeState);
}

void BiddingScreenView::UpdatePlayerBidingAmountTxt(float currentBidAmount, int bidIncrement) {
    // The amount is a float, for which std::to_string would print six decimals, so it goes through
    // Money::Text; the integer step needs no such care.
    if (hub_.currentBidTxt) hub_.currentBidTxt->SetText(Money::Text(currentBidAmount));
    if (hub_.bidIncrementTxt) hub_.bidIncrementTxt->SetText(std::to_string(bidIncrement));
}

// Takes two times on purpose of display: the text uses timeValueForDiplay, while the fill and the
// colour use timerValue. With a 10 second turn, a timerValue of 5 and a display value of 4.8, the
// text reads "4s" and the bar is half full and orange.
void BiddingScreenView::UpdateTimerView(float timerValue, float timeValueForDiplay) {
    if (hub_.timerValueTxt) hub_.timerValueTxt->SetText(std::to_string(WholeSeconds(timeValueForDiplay)) + "s");
    Image* filler = hub_.timerFiller.Get();
    if (!filler) return;
    const TurnManager* turns = TurnManager::Instance();
    // Without a turn manager the length counts as 0, which leads to an empty bar below and avoids
    // a division by zero.
    const float whole = turns ? turns->InitialTimerValue() : 0.0f;
    // A turn of no length has nothing to fill.
    filler->SetFillAmount(whole > 0.0f ? timerValue / whole : 0.0f);
    filler->SetColor(TimerColor(timerValue));
}

Color BiddingScreenView::TimerColor(float timerValue) {
    // At whole seconds the bands meet: 7 is green, 6 and 4 are orange, 3 is red. A fraction
    // between two bands, such as 6.5 or 3.5, passes the three tests and takes the last return.
    if (timerValue >= 7.0f) return kTimerGreen;
    if (timerValue >= 4.0f && timerValue <= 6.0f) return kTimerOrange;
    if (timerValue <= 3.0f) return kTimerRed;
    return kTimerGreen;
}

void BiddingScreenView::SetOpponentsPanelView() {
    SetShown(hub_.navHudCanvasGO, false);
    GameManager* director = GameManager::Instance();
    GameObject* rowTemplate = hub_.opponentsPanelTemplate.Get();
    if (director && rowTemplate) {
        for (const Ref<AIHandler>& bidder : director->aiHandlers) {
            GameObject* row = Instantiate(rowTemplate, hub_.oppenentsPanelContent.Get(), false);
            // The row joins the hub's list before its content is looked up, so the hub can reach a
            // row that stays unfilled. CloseOpponentsPanelScreen hides the screen and leaves this
            // list as it is.
            hub_.opponentsPanelUIGOs.emplace_back(row);
            auto* view = row->GetComponent<OpponentsPanelUI>();
            // An empty entry in the director's list still gets a row, which then keeps the
            // template's own texts and picture.
            const OpponentsData* data = bidder ? bidder->gameObject()->GetComponent<OpponentsData>() : nullptr;
            if (!view || !data) continue;
            if (view->nameTxt) view->nameTxt->SetText(data->bidderName);
            if (view->bidderAvatarImg) view->bidderAvatarImg->SetSprite(data->bidderAvatarSprite);
            if (view->remarksTxt) view->remarksTxt->SetText(data->bidderRemark);
        }
    }
    if (hub_.instructionBarCVG) hub_.instructionBarCVG->SetAlpha(0.0f);
    // Set outside the block above, so the list counts as an open event panel even without a
    // director or a template.
    hub_.eventPanelisActive = true;
    KeepStartButtonClosingTheList();
}

/// The lifecycle rebinds the start button when the town starts; the list's closing is added
/// once the list is up, after that, and only once however often the list opens.
void BiddingScreenView::KeepStartButtonClosingTheList() {
    if (!hub_.auctionStartBtn) return;
    // Removing before adding gives one registration whether or not the listener was there already.
    hub_.auctionStartBtn->onClick.RemoveListener(&hub_, &UIManager::CloseOpponentsPanelScreen);
    hub_.auctionStartBtn->onClick.AddListener(&hub_, &UIManager::CloseOpponentsPanelScreen);
}

void BiddingScreenView::CloseOpponentsPanelScreen() { SetShown(hub_.opponentsPanelScreen, false); }

// The group, the label and the title may each be null and are skipped one by one. When cannotBid
// is true, amountToShow plays no part.
void BiddingScreenView::SetBidAmountTxtView(PanelGroup* bidAmountContainerCanvasGroup, float txtAlpha,
                                            TextLabel* bidAmountTxt, TextLabel* bidAmoutTitie, float amountToShow,
                                            bool cannotBid) {
    if (bidAmountContainerCanvasGroup) bidAmountContainerCanvasGroup->SetAlpha(txtAlpha);
    RectTransform* labelRect = bidAmountTxt ? RectTransform::Of(bidAmountTxt->gameObject()) : nullptr;
    // Moved on each call, because the same label serves both forms and may still stand where the
    // other one put it.
    if (labelRect) labelRect->SetAnchoredPosition(cannotBid ? kOutLabelPosition : kAmountLabelPosition);
    if (bidAmoutTitie) bidAmoutTitie->gameObject()->SetActive(!cannotBid);
    if (cannotBid) {
        if (bidAmountTxt) bidAmountTxt->SetText("I am out");
        // The routine is static and holds its own Ref to the group, so it uses nothing of this
        // view during the wait. The hub is the object that runs it.
        hub_.StartRoutine(SetBidAmountDeactiveIfCannotBid(Ref<PanelGroup>(bidAmountContainerCanvasGroup)));
    } else if (bidAmountTxt) {
        bidAmountTxt->SetText("$" + Money::Text(amountToShow) + "!");
    }
}

Routine BiddingScreenView::SetBidAmountDeactiveIfCannotBid(Ref<PanelGroup> bidAmountContainerCanvasGroup) {
    co_await WaitSeconds(kOutLabelSeconds);
    // Tested after the wait, not before it, since the group may have gone in those 3.5 seconds.
    if (bidAmountContainerCanvasGroup) bidAmountContainerCanvasGroup->SetAlpha(0.0f);
}

void BiddingScreenView::CloseNotEnoughBidMoneyPanel() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBtnClickSound();
    SetShown(hub_.alertPanelNotEnoughMoneyGO, false);
    // From the area panel the navigation HUD stays hidden behind it.
    if (!hub_.auctionSelectionPanel || !hub_.auctionSelectionPanel->activeInHierarchy()) SetShown(hub_.navHudCanvasGO, true);
    // Both the director's alert flag and the hub's panel flag are lowered, as code elsewhere may
    // look at either one.
    if (GameManager* director = GameManager::Instance()) director->IsAlertPanelActive = false;
    hub_.eventPanelisActive = false;
}

}  // namespace bidtown
