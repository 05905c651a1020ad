/*
 * Runs the tutorial as a table of step methods indexed by tutorialStepIndex. Raising
 * onTutorialNextStep reaches SetTutorialNextStep, which stores the index and lets TutorialSteps
 * call the method at that position. A step typically takes down what an earlier one showed,
 * switches the controls it needs and then sets its text. The steps share one overlay reference,
 * spawnedTutorialFaderClone, so the overlay is handled before ShowText, which also writes into its
 * caption. Step methods use Hub() unchecked because TutorialSteps has already tested for the
 * interface; methods called from outside the table test for it themselves.
 */
#include "src/tutorial/TutorialManager.h"

#include "engine/core/Instantiate.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "src/audio/SoundManager.h"
#include "src/game/EconomyManager.h"
#include "src/game/GameManager.h"
#include "src/game/PrefManager.h"
#include "src/player/AnimateGlow.h"
#include "src/tutorial/InstructionManager.h"
#include "src/tutorial/TutorialFader.h"
#include "src/ui/AuctionAreaSelectionPanelUI.h"
#include "src/ui/ItemSellingPanelUI.h"
#include "src/ui/UIManager.h"

namespace bidtown {

using namespace engine;

namespace {

// An unset reference is skipped, so a step still carries out its other actions when the scene
// lacks one object.
void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

template <class T>
void Show(const Ref<T>& component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}

void SetInteractable(const Ref<engine::Button>& button, bool on) {
    if (button) button->SetInteractable(on);
}

void SetTriggerFlag(const Ref<Collider>& collider, bool isTrigger) {
    if (!collider) return;
    collider->isTrigger = isTrigger;
    collider->Refresh();
}

/// The interface hub, for code that has made sure there is one.
UIManager& Hub() { return *UIManager::Instance(); }

}  // namespace

// Read from the stored value on each call, so the steps go quiet as soon as
// OnTutorialCompletedContinueBtn writes 1.
bool TutorialManager::Completed() { return PrefManager::IsTutorialCompleted() != 0; }

// The subscription must be in place before Start raises the first step, since that raise reaches
// TutorialSteps only through it.
void TutorialManager::Awake() {
    onTutorialNextStep.Add(this, &TutorialManager::SetTutorialNextStep);
    onSetInstructionSetAtLast.Add(this, &TutorialManager::SetInstructionPanelAsLast);
}

// The index starts at -1, so this increase gives 0 and runs TutorialInitialSetup. The 0 passed
// here is ignored because the flag is true.
void TutorialManager::Start() { onTutorialNextStep.Raise(0, true); }

// Both events are static and outlive this component; a listener left in them could be called on an
// object that is gone.
void TutorialManager::OnDisable() {
    onTutorialNextStep.Remove(this, &TutorialManager::SetTutorialNextStep);
    onSetInstructionSetAtLast.Remove(this, &TutorialManager::SetInstructionPanelAsLast);
}

void TutorialManager::SetTutorialNextStep(int customStep, bool increaseStep) {
    // At step 3, (0, true) stores 4 while (7, false) stores 7. The index is stored before the
    // range is tested, so an increase at step 15 leaves 16 here and runs nothing.
    tutorialStepIndex = increaseStep ? tutorialStepIndex + 1 : customStep;
    TutorialSteps(tutorialStepIndex);
}

void TutorialManager::TutorialSteps(int step) {
    Log::Info("step : " + std::to_string(step));
    using Step = void (TutorialManager::*)();
    // An entry's position is its step number. Inserting or moving one shifts the numbers after it,
    // so kStepCount, kClosingStep and any code that raises or tests a step by number must change
    // with it. Too few entries would leave null pointers at the end of the table.
    static constexpr Step kSteps[kStepCount] = {
        &TutorialManager::TutorialInitialSetup,
        &TutorialManager::SetTutorialOverlayAuctionPanelBackBtn,
        &TutorialManager::SetTutorialOverlayJoystick,
        &TutorialManager::SetTutorialOverlayCamMove,
        &TutorialManager::SetTutorialOveralyEnterVehicleBtn,
        &TutorialManager::ReachDestinationTutorialInstruction,
        &TutorialManager::SetTutorialOverlayVehicleExitBtn,
        &TutorialManager::SetTutorialOverlayStartAuctionBtn,
        &TutorialManager::SetTutorialPlaceBidBtnInstruction,
        &TutorialManager::SetTutorialOverlayPickupItemsFromAuctionHouse,
        &TutorialManager::SetTutorialInstructionPlaceItemsInVehicle,
        &TutorialManager::SetTutorialOverlayGoToPawnShop,
        &TutorialManager::SetTutorialOveralyInteractWithPawnShopDealer,
        &TutorialManager::SetTutorialOverlaySellItems,
        &TutorialManager::SetTutorialSellItemsInstruction,
        &TutorialManager::SetTutorialCompletedStatus,
    };
    // The steps reach into the interface; a scene without one (a test's) keeps only the index.
    if (step >= 0 && step < kStepCount && UIManager::Instance()) (this->*kSteps[step])();
}

// Common actions

void TutorialManager::SpawnOverlay(Transform* control) {
    // Without a control or a template no overlay appears, and the step carries on with the bar's
    // text alone.
    if (!control || !tutorialFaderTemplate) return;
    // This is the only reference kept to the overlay. A step that points at a new control calls
    // DestroyOverlay first, as overwriting the reference would leave the earlier overlay with
    // nothing to remove it by.
    spawnedTutorialFaderClone = Instantiate(tutorialFaderTemplate.Get(), control, false);
    // The caption starts with what the bar says; a step's own text replaces it.
    if (auto* fader = spawnedTutorialFaderClone->GetComponent<TutorialFader>())
        if (GameManager* director = GameManager::Instance()) fader->SetInstructionText(director->instructionTxtStr);
    Invoke(&TutorialManager::SetInstructionPanelAsLast, kInstructionOverOverlayDelay);
}

// Does nothing when no overlay is up, so a step can call it without knowing whether the one before
// it spawned any.
void TutorialManager::DestroyOverlay() {
    if (spawnedTutorialFaderClone) Destroy(spawnedTutorialFaderClone.Get());
}

// Repeated by many steps so that the two buttons are hidden again whatever showed them in between.
// OnTutorialCompletedContinueBtn is what brings them back.
void TutorialManager::HideExtraButtons() {
    Show(Hub().wareHouseBtn, false);
    Show(Hub().locksmithBtn, false);
}

void TutorialManager::FadeWalkingControls(bool faded) {
    PanelGroup* controls = Hub().fpControlCV.Get();
    if (!controls) return;
    // Alpha alone would leave invisible controls that still take touches, so the raycast blocking
    // changes together with it.
    controls->SetAlpha(faded ? 0.0f : 1.0f);
    controls->SetBlocksRaycasts(!faded);
}

// Writes one text to the bar and to the caption of the overlay, if one is up. Call it after
// SpawnOverlay, which fills a new caption with the bar's current text. The index counts texts, not
// steps: step 0 uses texts 0 and 1, step 1 uses 2, step 11 uses 13, and steps 12 to 14 share 15.
void TutorialManager::ShowText(int index) {
    GameManager* director = GameManager::Instance();
    if (!director || !instructionManager) return;
    const auto& texts = instructionManager->tutorialInstructionTxtStrs;
    // An index outside the list leaves the previous text standing in both places.
    if (index < 0 || index >= static_cast<int>(texts.size())) return;
    director->SetInstructionBarText(texts[index]);
    if (spawnedTutorialFaderClone)
        if (auto* fader = spawnedTutorialFaderClone->GetComponent<TutorialFader>()) fader->SetInstructionText(texts[index]);
}

void TutorialManager::SetInstructionPanelAsLast() {
    UIManager* ui = UIManager::Instance();
    RectTransform* bar = ui ? ui->instructionBarPanel.Get() : nullptr;
    if (!bar) return;
    // The overlay sits at the canvas root, so each holder of the bar up to the root comes
    // to the front of its own siblings.
    Transform* holder = bar;
    // The root has no parent and is not moved, so holder ends as the ancestor directly below it.
    // With a bar in a panel in a canvas, the bar and then the panel come to the front, and holder
    // is the panel. The modals below are raised only if they are siblings of that holder.
    for (Transform* t = bar; t && t->parent(); t = t->parent()) {
        t->SetAsLastSibling();
        holder = t;
    }
    // The pause panel and the loading cover still go over everything, the bar included.
    for (const Ref<GameObject>& modal : {ui->pausePanelGO, ui->overlayGO})
        if (modal && modal->transform()->parent() == holder->parent()) modal->transform()->SetAsLastSibling();
}

// The steps

void TutorialManager::TutorialInitialSetup() {
    if (Completed()) return;
    HideExtraButtons();
    // Walking and looking wait for their own steps: a push or a look now would be taken as
    // the one those steps ask for.
    FadeWalkingControls(true);
    Show(wayToAuctionAreaColls, true);
    Show(tutorialBoundaryCol, true);
    // Step 0 has two halves. This overlay points at the auctions button; pressing it runs the
    // listener added next, which moves the overlay to the first area's card while the index stays
    // 0.
    SetTutorialOverlayAuctionPanelBtn();
    if (Hub().auctionsBtn)
        Hub().auctionsBtn->onClick.AddListener(this, &TutorialManager::SetTutorialOverlayAuctionSelectionBtn);
}

void TutorialManager::SetTutorialOverlayAuctionPanelBtn() {
    SpawnOverlay(auctionBtnTransform.Get());
    ShowText(0);
}

void TutorialManager::SetTutorialOverlayAuctionSelectionBtn() {
    // Runs as a button handler and not through TutorialSteps, so it has to test for the interface
    // before Hub() dereferences it.
    if (Completed() || !UIManager::Instance()) return;
    SetInteractable(Hub().auctionsBtn, false);
    // Leaving the panel before choosing would skip the choice; the back button waits for it.
    SetInteractable(Hub().auctionSelectionPanelBackBtn, false);
    DestroyOverlay();
    GameManager* director = GameManager::Instance();
    // Only the first card is pointed at. If the list is empty or its first entry unset, there is
    // no overlay but the text still changes.
    if (director && !director->auctionAreaSelectionPanelUIs.empty() && director->auctionAreaSelectionPanelUIs[0])
        SpawnOverlay(director->auctionAreaSelectionPanelUIs[0]->transform());
    ShowText(1);
}

void TutorialManager::SetTutorialOverlayAuctionPanelBackBtn() {
    if (Completed()) return;
    // The extra handler belongs to step 0 alone. Left in place, a later press during the tutorial
    // would switch the back button off again and put the overlay back on the card.
    if (Hub().auctionsBtn)
        Hub().auctionsBtn->onClick.RemoveListener(this, &TutorialManager::SetTutorialOverlayAuctionSelectionBtn);
    DestroyOverlay();
    // Undoes the lock made when the auctions button was pressed; the back button is now the
    // control to use.
    SetInteractable(Hub().auctionSelectionPanelBackBtn, true);
    if (Hub().auctionSelectionPanelBackBtn) SpawnOverlay(Hub().auctionSelectionPanelBackBtn->transform());
    ShowText(2);
}

void TutorialManager::SetTutorialOverlayJoystick() {
    if (Completed()) return;
    UIManager& ui = Hub();
    DestroyOverlay();
    // With the look zone taking no touches, the player cannot look around before the next step
    // asks for it.
    if (ui.touchZoneLookCV) ui.touchZoneLookCV->SetBlocksRaycasts(false);
    // The tutorial's stick stands in for the regular one while it teaches walking.
    FadeWalkingControls(true);
    Show(ui.commonGameplayUIGO, false);
    HideExtraButtons();
    Show(ui.navHudCanvasGO, false);
    Show(ui.auctionsBtn, false);
    // The bar is hidden by its alpha and stays active; step 4 sets it back to 1.
    if (ui.instructionBarCVG) ui.instructionBarCVG->SetAlpha(0.0f);
    Show(TutorialJoystickGO, true);
    ShowText(3);
}

void TutorialManager::SetTutorialOverlayCamMove() {
    if (Completed()) return;
    UIManager& ui = Hub();
    Show(TutorialJoystickGO, false);
    // Gives back what step 2 took away: the regular stick here, and then the look zone, which the
    // player needs for this step.
    FadeWalkingControls(false);
    if (ui.touchZoneLookCV) ui.touchZoneLookCV->SetBlocksRaycasts(true);
    if (ui.instructionBarCVG) ui.instructionBarCVG->SetAlpha(0.0f);
    HideExtraButtons();
    Show(moveCamTutorialGO, true);
    ShowText(4);
}

void TutorialManager::SetTutorialOveralyEnterVehicleBtn() {
    if (Completed()) return;
    UIManager& ui = Hub();
    if (ui.instructionBarCVG) ui.instructionBarCVG->SetAlpha(1.0f);
    Show(tutorialVehicleInteractGO, true);
    disableLookAndMOve = true;
    // Set again wherever the player must next use the vehicle: here to get in, in step 6 to get
    // out and in step 11 to drive on. Each entry and exit clears the flag, so one setting would
    // not last through the tutorial.
    shouldActiveVehicleInteractBtn = true;
    Show(vehicleArrowPathContainer, true);
    Show(moveCamTutorialGO, false);
    Show(ui.commonGameplayUIGO, true);
    Show(ui.navHudCanvasGO, true);
    Show(ui.auctionsBtn, true);
    HideExtraButtons();
    if (ui.interactBtnGO) SpawnOverlay(ui.interactBtnGO->transform());
    ShowText(5);
}

void TutorialManager::ReachDestinationTutorialInstruction() {
    if (Completed()) return;
    DestroyOverlay();
    Show(tutorialVehicleInteractGO, false);
    Show(vehicleArrowPathContainer, false);
    Show(auctionArrowPathContainer, true);
    HideExtraButtons();
    ShowText(6);
    // Hidden for the drive; step 6 shows it again when the player is to get out.
    Show(Hub().interactBtnGO, false);
}

void TutorialManager::SetTutorialOverlayVehicleExitBtn() {
    if (Completed()) return;
    shouldActiveVehicleInteractBtn = true;
    Show(Hub().interactBtnGO, true);
    Show(auctionArrowPathContainer, false);
    // The entrance turns solid here and stays so until step 11 makes it a trigger again, which
    // holds the player in the area through the auction and the loading.
    SetTriggerFlag(auctionArea1EnterColl, false);
    HideExtraButtons();
    if (Hub().interactBtnGO) SpawnOverlay(Hub().interactBtnGO->transform());
    ShowText(7);
}

void TutorialManager::SetTutorialOverlayStartAuctionBtn() {
    if (Completed()) return;
    DestroyOverlay();
    HideExtraButtons();
    ShowText(8);
    // Mark 0 has served once the truck has stopped. Mark 1 is shown by step 11 and hidden after
    // the closing screen.
    Show(vehicleStopMarks[0], false);
    Show(Hub().interactBtnGO, false);
}

// Only changes the text; the overlay on the bid button comes from SetTutorialOverlayPlaceBidBtn,
// which is called separately.
void TutorialManager::SetTutorialPlaceBidBtnInstruction() {
    if (Completed()) return;
    HideExtraButtons();
    ShowText(9);
}

void TutorialManager::SetTutorialOverlayPickupItemsFromAuctionHouse() {
    if (Completed()) return;
    ShowText(10);
}

void TutorialManager::SetTutorialInstructionPlaceItemsInVehicle() {
    if (Completed()) return;
    HideExtraButtons();
    ShowText(11);
}

void TutorialManager::SetTutorialOverlayGoToPawnShop() {
    if (Completed()) return;
    shouldActiveVehicleInteractBtn = true;
    SetTriggerFlag(auctionArea1EnterColl, true);
    // The barriers change over together: those on the way to the first area go and those on the
    // way to the pawn shop come, along with the arrows and the stop mark for the new drive.
    Show(wayToAuctionAreaColls, false);
    Show(wayToPawnShopAreaColl, true);
    Show(pawnShopArrowPathContainer, true);
    if (GameManager* director = GameManager::Instance()) Show(director->pawnShopEntranceCol, true);
    Show(vehicleStopMarks[1], true);
    HideExtraButtons();
    ShowText(13);
}

void TutorialManager::SetTutorialOveralyInteractWithPawnShopDealer() {
    if (Completed()) return;
    Show(Hub().interactBtnGO, true);
    ShowText(15);
    // The highlight lasts until step 13 switches it off, when the player is already selling.
    if (pawnShopSellerAnimateGlow) pawnShopSellerAnimateGlow->SetEnabled(true);
    HideExtraButtons();
}

void TutorialManager::SetTutorialOverlaySellItems() {
    if (Completed()) return;
    UIManager& ui = Hub();
    pawnShopIntearctTutOnce = true;
    // The button may be null when there is nothing to sell; SpawnOverlay then does nothing, which
    // is why the clone is tested before its parts are touched.
    SpawnOverlay(FirstItemSellButton());
    if (spawnedTutorialFaderClone)
        if (auto* fader = spawnedTutorialFaderClone->GetComponent<TutorialFader>(); fader && fader->buttonImage)
            fader->buttonImage->gameObject()->SetActive(false);
    ShowText(15);
    // Keeps the player in the selling panel. OnTutorialCompletedContinueBtn makes the button
    // usable again.
    SetInteractable(ui.itemSellingPanelCloseBtn, false);
    if (pawnShopSellerAnimateGlow) pawnShopSellerAnimateGlow->SetEnabled(false);
    ui.SetInteractionHandActiveState(false);
    HideExtraButtons();
}

void TutorialManager::SetTutorialSellItemsInstruction() {
    if (Completed()) return;
    DestroyOverlay();
    ShowText(15);
    Hub().SetInteractionHandActiveState(false);
    HideExtraButtons();
}

// Shows the closing screen but does not store the tutorial as done. OnTutorialCompletedContinueBtn
// does that, and it needs Completed() to be still false in order to run.
void TutorialManager::SetTutorialCompletedStatus() {
    if (Completed()) return;
    if (Hub().instructionBarCVG) Hub().instructionBarCVG->SetAlpha(0.0f);
    Show(tutorialCompletedScreen, true);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayTutorialCompleteSound();
}

Transform* TutorialManager::FirstItemSellButton() const {
    UIManager& ui = Hub();
    // Passes over unset rows and rows without a sell button, so a list of an unset row and a
    // complete one gives the second row's button.
    const auto first = [&ui]() -> Transform* {
        for (const Ref<ItemSellingPanelUI>& row : ui.itemSellingPanelUIs)
            if (row && row->itemSellBtn) return row->itemSellBtn->transform();
        return nullptr;
    };
    if (Transform* button = first()) return button;
    // The dealer's panel fills its rows as it opens; a step reached another way fills them here.
    ui.SetItemPanelView();
    // Looks again after the fill, as the rows may only exist now.
    return first();
}

// Called from outside the step table

void TutorialManager::SetTutorialOverlayPlaceBidBtn() {
    // Set before the interface is tested, so the flag holds even where no overlay can be shown.
    hasPlayerNotBidInTutorial = true;
    if (!UIManager::Instance()) return;
    DestroyOverlay();
    HideExtraButtons();
    if (Hub().playerBidBtn) SpawnOverlay(Hub().playerBidBtn->transform());
}

void TutorialManager::OnTutorialCompletedContinueBtn() {
    if (Completed() || !UIManager::Instance()) return;
    // Written before the reward is paid, so a second press stops at the test above and the 500 is
    // given once.
    PrefManager::SetIsTutorialCompleted(1);
    UIManager& ui = Hub();
    shouldActiveVehicleInteractBtn = true;
    Show(tutorialCompletedScreen, false);
    Show(ui.wareHouseBtn, true);
    Show(ui.locksmithBtn, true);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBtnClickSound();
    GameManager* director = GameManager::Instance();
    // The reward is paid whether or not another cash fly-up is running; only its own
    // animation waits for none to be running.
    auto pay = [] {
        if (EconomyManager* economy = EconomyManager::Instance()) economy->AddCash(kCompletionReward);
    };
    // The payment is handed over as a callback to go with the animation; without a director it is
    // made directly.
    if (director) director->MoveCashWithUpdateAnim(true, kCompletionReward, pay);
    else pay();
    Show(wayToPawnShopAreaColl, false);
    Show(pawnShopArrowPathContainer, false);
    Show(tutorialBoundaryCol, false);
    Show(vehicleStopMarks[1], false);
    // The tutorial locked both buttons, this one in step 0 and the close button in step 13, and no
    // step in between unlocks them.
    SetInteractable(ui.auctionsBtn, true);
    SetInteractable(ui.itemSellingPanelCloseBtn, true);
    // Closed as its own close button does, so the walking controls and the view come back.
    ui.SetItemSellingActiveState(false);
    if (ui.instructionBarCVG) ui.instructionBarCVG->SetAlpha(1.0f);
    if (director) director->StartInstructionBarRoutine();
    Show(ui.alertIcon, true);
    // Asks for general instruction 0 by number. It comes last, when the bar is visible again and
    // its routine has been started.
    InstructionManager::onGeneralInstructionNextStep.Raise(0, false);
}

}  // namespace bidtown
