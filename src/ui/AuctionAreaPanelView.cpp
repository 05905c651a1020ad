/*
 * Draws the area cards from the state they carry and shows or hides the level notice. Opening the
 * selection panel has the director recompute the locks, redraws the cards and only then shows the
 * panel, so no outdated card is seen. DrawCard works from each card's isUnlocked and isSelected
 * and sets most parts both ways, so a card can be redrawn after its state changes. The level
 * notice works as a pair of calls that share the hub's eventPanelisActive flag.
 */
#include "src/ui/AuctionAreaPanelView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "src/audio/SoundManager.h"
#include "src/game/GameManager.h"
#include "src/game/PrefManager.h"
#include "src/ui/AuctionAreaSelectionPanelUI.h"
#include "src/ui/UIManager.h"

namespace bidtown {

using namespace engine;

namespace {

const Color kFeeColor{1.0f, 1.0f, 1.0f, 1.0f};
const Color kLockedColor{182.0f / 255.0f, 182.0f / 255.0f, 182.0f / 255.0f, 1.0f};
/// The fee stands right of the dollar icon, clear of the pill's rounded end; "Locked" takes
/// the middle.
const Vector2 kFeePosition{172.0f, 0.0f};
const Vector2 kLockedPosition{0.0f, 0.0f};

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

template <class T>
void SetShown(const Ref<T>& component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}

void PlayClick() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBtnClickSound();
}

/// Exactly one alert handler however often the card is drawn; other handlers stay.
void KeepOneAlertHandler(const Ref<engine::Button>& overlay, SoundManager* sound) {
    if (!overlay || !sound) return;
    overlay->onClick.RemoveListener(sound, &SoundManager::PlayAlertSound);
    overlay->onClick.AddListener(sound, &SoundManager::PlayAlertSound);
}

void SetInstructionBarAlpha(UIManager& hub, float alpha) {
    if (hub.instructionBarCVG) hub.instructionBarCVG->SetAlpha(alpha);
}

}  // namespace

void AuctionAreaPanelView::SetAuctionSelectionPanelActiveStatus() {
    // Has to come before the draw. The cards are drawn from the lock state, and DrawCard adds a
    // click sound to each selection button on the understanding that this call has just reset its
    // handlers; a second draw without it would add a second sound.
    if (GameManager* director = GameManager::Instance()) director->SetAuctionAreaLockStatus();
    SetAuctionAreaPanelView();
    SetShown(hub_.navHudCanvasGO, false);
    PlayClick();
    SetShown(hub_.auctionSelectionPanel, true);
}

void AuctionAreaPanelView::SetAuctionAreaPanelView() {
    GameManager* director = GameManager::Instance();
    if (!director) return;
    for (const Ref<AuctionAreaSelectionPanelUI>& card : director->auctionAreaSelectionPanelUIs)
        if (card) DrawCard(*card);
}

void AuctionAreaPanelView::DrawCard(AuctionAreaSelectionPanelUI& card) {
    const bool u = card.isUnlocked;
    const bool s = card.isSelected;
    // The lock parts and the currency icon are opposites, and each is set on every draw, so a card
    // that has just been unlocked loses its lock without a separate reset.
    SetShown(card.auctionAreaLockedOverlayBtn, !u);
    SetShown(card.requireLvlTxtGO, !u);
    SetShown(card.lockImgGO, !u);
    SetShown(card.currencyIconGO, u);

    // The director's lock recompute, run right before every draw, leaves the selection button
    // with its choosing handler only, so this click is its one click too.
    if (SoundManager* sound = SoundManager::Instance()) {
        if (card.auctionAreaSelectionBtn) card.auctionAreaSelectionBtn->onClick.AddListener(sound, &SoundManager::PlayBtnClickSound);
        KeepOneAlertHandler(card.auctionAreaLockedOverlayBtn, sound);
        KeepOneAlertHandler(card.auctionAreaCompletePreviousOverlayBtn, sound);
        KeepOneAlertHandler(card.auctionAreaSelectedOverlayBtn, sound);
    }

    TextLabel* status = card.auctionAreaStatusTxt.Get();
    RectTransform* statusRect = status ? RectTransform::Of(status->gameObject()) : nullptr;
    const std::vector<std::string>& footers = card.auctionAreaSelectionPanelStatusFooterImg;
    if (u) {
        // An unlocked card can be chosen only while it is not selected; once selected, its button
        // is off and the selected overlay shows instead.
        if (card.auctionAreaSelectionBtn) card.auctionAreaSelectionBtn->SetInteractable(!s);
        SetShown(card.auctionAreaSelectedOverlayBtn, s);
        if (status) {
            status->SetText(std::to_string(card.auctionAreaEntryFee));
            status->SetColor(kFeeColor);
        }
        if (statusRect) statusRect->SetAnchoredPosition(kFeePosition);
        // Footer 0 is the unlocked picture and footer 1 the locked one. If the list is too short,
        // the panel keeps the picture it has.
        if (card.auctionAreaLockStatusInfoPanel && !footers.empty()) card.auctionAreaLockStatusInfoPanel->SetSprite(footers[0]);
        // The entry fee also serves as the key by which the counter text finds its area.
        if (card.auctionUnitsAmountTxt) card.auctionUnitsAmountTxt->SetText(SetAuctionWonCounterTxt(card.auctionAreaEntryFee));
        SetShown(card.feeTitleTxt, true);
    } else {
        if (card.auctionAreaSelectionBtn) card.auctionAreaSelectionBtn->SetInteractable(false);
        if (status) {
            status->SetText("Locked");
            status->SetColor(kLockedColor);
        }
        if (statusRect) statusRect->SetAnchoredPosition(kLockedPosition);
        if (card.auctionAreaLockStatusInfoPanel && footers.size() > 1) card.auctionAreaLockStatusInfoPanel->SetSprite(footers[1]);
        SetShown(card.feeTitleTxt, false);
    }
}

// Adjusts the overlays of one unlocked card, using the caller's flags and not the card's own. They
// should agree with card.isSelected, because DrawCard sets the selected overlay from that field
// and the later call decides what is seen.
void AuctionAreaPanelView::SetUnlockedNotSelectedAuctionAreaView(
    const std::vector<Ref<AuctionAreaSelectionPanelUI>>& panels, int index, bool isSelected, bool isUnlockd) {
    if (!isUnlockd) return;
    // With three cards, indexes 0 to 2 are accepted; anything else, or an unset entry, changes
    // nothing.
    if (index < 0 || index >= static_cast<int>(panels.size()) || !panels[index]) return;
    AuctionAreaSelectionPanelUI& card = *panels[index];
    // Exactly one of the two overlays is asked for: an unselected card tells the player to
    // complete the previous area, a selected one is marked as selected.
    SetShown(card.auctionAreaCompletePreviousOverlayBtn, !isSelected);
    SetShown(card.completePreviousTxtGO, true);
    SetShown(card.auctionAreaSelectedOverlayBtn, isSelected);
}

std::string AuctionAreaPanelView::SetAuctionWonCounterTxt(int entryFee) {
    // Areas are recognised by their entry fee, so a changed fee needs its case changed too, or the
    // card shows 0 / 0. A fee of 250 with 3 units won gives "Auction Unit: 3 / 4".
    switch (entryFee) {
        case 100:
            return "Auction Unit: " + std::to_string(PrefManager::AuctionArea1WonUnitNumbers()) + " / 15";
        case 250:
            return "Auction Unit: " + std::to_string(PrefManager::AuctionArea2WonUnitNumbers()) + " / 4";
        case 500:
            return "Auction Unit: " + std::to_string(PrefManager::AuctionArea3WonUnitNumbers()) + " / 6";
        default:
            return "0 / 0";
    }
}

void AuctionAreaPanelView::SetLevelRequirePanel(int requireLevelNum) {
    PlayClick();
    SetShown(hub_.navHudCanvasGO, false);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayAlertSound();
    SetShown(hub_.levelRequirePanelGO, true);
    if (hub_.levelRequirePanelBodyTxt)
        hub_.levelRequirePanelBodyTxt->SetText("Require Level <color=#DEAF13><b>" + std::to_string(requireLevelNum) +
                                               "</b></color> to unlock");
    SetInstructionBarAlpha(hub_, 0.0f);
    // Closing should go through CloseLevelRequirePanel, which clears this flag and also brings
    // back the HUD and the instruction bar hidden above.
    hub_.eventPanelisActive = true;
}

void AuctionAreaPanelView::CloseLevelRequirePanel() {
    PlayClick();
    SetShown(hub_.levelRequirePanelGO, false);
    SetShown(hub_.navHudCanvasGO, true);
    hub_.eventPanelisActive = false;
    // The bar returns to full alpha whatever it was before the notice opened, as the earlier value
    // is not kept.
    SetInstructionBarAlpha(hub_, 1.0f);
}

}  // namespace bidtown
