#include "src/game/AuctionAreas.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Random.h"
#include "engine/time/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/NavigationMarker.h"
#include "engine/ui/TextLabel.h"
#include "src/audio/SoundManager.h"
#include "src/auction/AuctionManager.h"
#include "src/auction/PlayerBidder.h"
#include "src/auction/TurnManager.h"
#include "src/game/AuctionDataManager.h"
#include "src/game/AuctionEndCatchUp.h"
#include "src/game/AuctionStartSequence.h"
#include "src/game/EconomyManager.h"
#include "src/game/GameManager.h"
#include "src/game/PlayerLevelManager.h"
#include "src/game/PrefManager.h"
#include "src/tutorial/InstructionManager.h"
#include "src/tutorial/TutorialManager.h"
#include "src/ui/AuctionAreaSelectionPanelUI.h"
#include "src/ui/UIManager.h"

using namespace engine;

namespace bidtown {

namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

bool TutorialCompleted() { return PrefManager::IsTutorialCompleted() == 1; }

int TotalXp() {
    if (PlayerLevelManager* levels = PlayerLevelManager::Instance()) return levels->CurrentXp();
    return PrefManager::PlayerCurrentXP();
}

void SetAuctionIsCompleted(bool value) {
    if (TurnManager* turns = TurnManager::Instance()) turns->AuctionIsCompleted = value;
}

void ShowMarker(GameManager& director, int index, bool visible) {
    if (index < 0 || index >= static_cast<int>(director.hudIndicators.size())) return;
    if (NavigationMarker* marker = director.hudIndicators[index].Get()) marker->SetVisible(visible);
}

}  // namespace

void AuctionAreas::BindPauseButtons(GameManager& director) {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    // A scene without the pause panel (a bare test scene) simply has nothing to bind.
    if (ui->pauseBtn) ui->pauseBtn->onClick.AddListener(&director, &GameManager::PauseGame);
    if (ui->homeBtn) ui->homeBtn->onClick.AddListener(&director, &GameManager::Home);
    if (ui->resumeBtn) ui->resumeBtn->onClick.AddListener(&director, &GameManager::ResumeGame);
}

void AuctionAreas::Start(GameManager& director) {
    director.playerBidder = FindObjectOfType<PlayerBidder>();
    director.IsInsideVehicle = false;
    director.IsOutsideVehicle = true;
    director.ShouldNotShowCashTweenAnim = false;
    if (TutorialCompleted() && director.pawnShopEntranceCol) director.pawnShopEntranceCol->SetActive(true);
    BindPauseButtons(director);
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->SetMuteState();
        sound->MuteVehicleSound(false);
        sound->PlayGameplayBGSound();
    }
    SetAuctionAreaaIndicatorsActiveStatus(director, true, false, 0);
    if (TutorialCompleted()) {
        director.StartInstructionBarRoutine();
        InstructionManager::onGeneralInstructionNextStep.Raise(0, false);
    }
    SetAuctionIsCompleted(false);
    Log::Info(std::string("IsAuctionSelected: ") + TrueFalse(PrefManager::IsAuctionSelected() != 0));
    if (PrefManager::IsAuctionSelected() != 0 && EndedBeforeTheStore()) {
        // The auction paid for ended; the game closed after its end reached the save file and
        // before it reached the store. Setting a unit up again would give a free auction.
        Log::Warning("The auction chosen in area " + std::to_string(PrefManager::SelectedAuctionAreaNumberPref() + 1) +
                     " had ended before the game closed; it is not set up again");
        if (const AuctionEndData* end = EndTheStoreMissed()) AuctionEndCatchUp::Apply(*end);
        ResetSelectedAreaStatus(director);
        // The end's part and "selected" cleared reach the store in one write: a later start
        // finds nothing selected and cannot take the end a second time.
        PlayerPrefs::Save();
        ShowAlertIconWhenNotSelected();
    } else if (PrefManager::IsAuctionSelected() != 0 && !SetAuctionHouseForAuction(director)) {
        // The paid-for unit cannot be set up again: give the fee back rather than keep the
        // player's money for an auction that will never run.
        const int area = PrefManager::SelectedAuctionAreaNumberPref();
        const auto& panels = director.auctionAreaSelectionPanelUIs;
        const int fee = area >= 0 && area < static_cast<int>(panels.size()) && panels[area] ? panels[area]->auctionAreaEntryFee : 0;
        UndoChoice(director, fee);
    }
    const int wonCounts[3] = {PrefManager::AuctionArea1WonUnitNumbers(), PrefManager::AuctionArea2WonUnitNumbers(),
                              PrefManager::AuctionArea3WonUnitNumbers()};
    if (AuctionManager* lifecycle = director.auctionManager.Get())
        for (int area = 0; area < 3; ++area)
            if (wonCounts[area] > 0) lifecycle->SpawnCompletedAuctionItems(area);
}

bool AuctionAreas::EndedBeforeTheStore() {
    // A choice writes its pending unit to the save file before the store says "selected", and
    // an end clears it (in the one write that settles the unit) before the store says it is
    // over. So a store that says "selected" over a save file whose area has a record but no
    // pending unit is one an end has overtaken. Without a save file, or a record of the area,
    // the unit was never written and is set up afresh as before.
    AuctionDataManager* save = AuctionDataManager::Instance();
    if (!save || !save->FileLoaded()) return false;
    const int area = PrefManager::SelectedAuctionAreaNumberPref();
    return save->HasAreaRecord(area) && save->GetAuctionUnitsNotCompletedByArea(area)->empty();
}

const AuctionEndData* AuctionAreas::EndTheStoreMissed() {
    AuctionDataManager* save = AuctionDataManager::Instance();
    // Files from before the end was kept have none: the end's part stays untaken, as it was.
    if (!save || !save->lastAuctionEnd) return nullptr;
    const AuctionEndData& end = *save->lastAuctionEnd;
    return end.auctionAreaNumber == PrefManager::SelectedAuctionAreaNumberPref() ? &end : nullptr;
}

void AuctionAreas::SetAuctionAreaLockStatus(GameManager& director) {
    const int xp = TotalXp();
    const auto& panels = director.auctionAreaSelectionPanelUIs;
    for (int i = 0; i < static_cast<int>(panels.size()); ++i) {
        AuctionAreaSelectionPanelUI* panel = panels[i].Get();
        if (!panel) continue;
        panel->isUnlocked = i < 3 && xp >= GameManager::kAreaUnlockXp[i];
        Button* button = panel->auctionAreaSelectionBtn.Get();
        if (!button) continue;
        button->onClick.RemoveAllListeners();
        Ref<GameManager> face(&director);
        Ref<AuctionAreaSelectionPanelUI> card(panel);
        button->onClick.AddListener([face, card, i] {
            if (face && card) face->SelectAuctionArea(i, card->auctionAreaEntryFee);
        });
    }
}

void AuctionAreas::SelectAuctionArea(GameManager& director, int area, int fee) {
    EconomyManager* economy = EconomyManager::Instance();
    const int cash = economy ? economy->TotalCashAmount() : PrefManager::TotalCash();
    if (cash < fee) {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayAlertSound();
        if (UIManager* ui = UIManager::Instance(); ui && ui->alertPanelNotEnoughMoneyGO)
            ui->alertPanelNotEnoughMoneyGO->SetActive(true);
        Log::Info("Not Have Enough Money To Select Auction");
        return;
    }
    SetAuctionIsCompleted(false);
    director.selectedAuctionAreaNumber = area;
    PrefManager::SetSelectedAuctionAreaNumberPref(area);
    auto deduct = [fee] {
        EconomyManager* economy = EconomyManager::Instance();
        if (!economy) return;
        economy->DeductCash(fee);
        // The fly-up runs under the area panel, whose own read-out shows the new total at once.
        UIManager* ui = UIManager::Instance();
        if (ui && ui->auctionSelectionPanelCashAmountTxt)
            ui->auctionSelectionPanelCashAmountTxt->SetText(std::to_string(economy->TotalCashAmount()));
    };
    // The busy flag guards only the fly-up: while another runs, the fee is still charged.
    director.MoveCashWithUpdateAnim(false, fee, deduct);
    if (!SetAuctionHouseForAuction(director)) {
        UndoChoice(director, fee);
        return;
    }
    if (AuctionDataManager* save = AuctionDataManager::Instance())
        save->SaveAuctionData(PrefManager::SelectedAuctionAreaNumberPref(), director.currentAuctionUnitNumber,
                              director.itemGroupNumGlobal, false);
    ShowAlertIconWhenNotSelected();
    if (!TutorialCompleted()) TutorialManager::onTutorialNextStep.Raise(0, true);
    Log::Info(std::string("1-SelectAuctionArea--isAuctionSelected: ") + TrueFalse(director.isAuctionSelelcted));
    Log::Info(std::string("2-SelectAuctionArea--IsAuctionSeleted: ") + TrueFalse(director.isAuctionSelelcted));
}

bool AuctionAreas::SetAuctionHouseForAuction(GameManager& director) {
    AuctionManager* lifecycle = director.auctionManager.Get();
    if (!lifecycle || !lifecycle->SpawnAuctionItems()) return false;
    AuctionStartSequence::PrepareBidders(director);
    SetAuctionAreaaIndicatorsActiveStatus(director, false, false, PrefManager::SelectedAuctionAreaNumberPref());
    SetSelectedAreaStatus(director);
    AuctionStartSequence::SetPlayerBiddingTurnNumber();
    ShowAlertIconWhenNotSelected();
    return true;
}

void AuctionAreas::UndoChoice(GameManager& director, int fee) {
    ResetSelectedAreaStatus(director);
    SetAuctionAreaaIndicatorsActiveStatus(director, true, false, 0);
    if (AuctionDataManager* save = AuctionDataManager::Instance())
        save->ClearAuctionUnitsNotCompleted(PrefManager::SelectedAuctionAreaNumberPref());
    if (fee > 0)
        if (EconomyManager* economy = EconomyManager::Instance()) economy->AddCash(fee);
    ShowAlertIconWhenNotSelected();
    Log::Error("The auction choice was undone and its fee of " + std::to_string(fee) + " given back");
}

void AuctionAreas::ShowAlertIconWhenNotSelected() {
    if (UIManager* ui = UIManager::Instance(); ui && ui->alertIcon)
        ui->alertIcon->SetActive(PrefManager::IsAuctionSelected() == 0);
}

void AuctionAreas::SetSelectedAreaStatus(GameManager& director) {
    const int stored = PrefManager::SelectedAuctionAreaNumberPref();
    UIManager* ui = UIManager::Instance();
    const auto& panels = director.auctionAreaSelectionPanelUIs;
    for (int j = 0; j < static_cast<int>(panels.size()); ++j) {
        AuctionAreaSelectionPanelUI* panel = panels[j].Get();
        if (!panel) continue;
        if (panel->auctionAreaSelectionBtn) panel->auctionAreaSelectionBtn->SetInteractable(false);
        panel->isSelected = j == stored;
        if (ui) ui->SetUnlockedNotSelectedAuctionAreaView(panels, j, panel->isSelected, panel->isUnlocked);
    }
    director.isAuctionSelelcted = true;
    PrefManager::SetIsAuctionSelected(1);
}

void AuctionAreas::ResetSelectedAreaStatus(GameManager& director) {
    for (const auto& ref : director.auctionAreaSelectionPanelUIs) {
        AuctionAreaSelectionPanelUI* panel = ref.Get();
        if (!panel) continue;
        if (panel->auctionAreaSelectionBtn) panel->auctionAreaSelectionBtn->SetInteractable(true);
        panel->isSelected = false;
        if (panel->completePreviousTxtGO) panel->completePreviousTxtGO->SetActive(false);
    }
    director.isAuctionSelelcted = false;
    PrefManager::SetIsAuctionSelected(0);
}

void AuctionAreas::SetAuctionAreaaIndicatorsActiveStatus(GameManager& director, bool atStart, bool isAuctionComplete,
                                                         int area) {
    const int count = static_cast<int>(director.hudIndicators.size());
    for (int i = 0; i < count; ++i) {
        if (atStart) {
            ShowMarker(director, i, false);
        } else if (i <= 2 && i != area) {
            ShowMarker(director, i, false);
        } else if (i == area && !isAuctionComplete) {
            Log::Info("SetAuctionAreaaIndicatorsActiveStatus-- !isAuctionComplete--i" + std::to_string(i));
            ShowMarker(director, i, true);
        } else if (i == area) {
            Log::Info("SetAuctionAreaaIndicatorsActiveStatus-- isAuctionComplete--i" + std::to_string(i));
            const bool afterFirstArea = area == 0;
            ShowMarker(director, 3, afterFirstArea);
            ShowMarker(director, 4, !afterFirstArea);
            ShowMarker(director, i, false);
        }
    }
}

Transform* AuctionAreas::Door(GameManager& director, int area, int unit) {
    // The scene gives every unit a door; a wrong number finds none rather than reading past the lists.
    if (area < 0 || area >= static_cast<int>(director.auctionStartPoints.size())) return nullptr;
    const auto& doors = director.auctionStartPoints[area].auctionHouseDoors;
    if (unit < 0 || unit >= static_cast<int>(doors.size())) return nullptr;
    return doors[unit].Get();
}

void AuctionAreas::OpenAuctionHouseDoor(GameManager& director, int area, int unit, std::function<void()> onDoorOpened) {
    Transform* door = Door(director, area, unit);
    if (!door) {
        Log::Error("No door for unit " + std::to_string(unit) + " of area " + std::to_string(area));
        return;
    }
    Ref<GameManager> face(&director);
    Tween::MoveLocalY(door, director.auctionStartPoints[area].doorTargetYPos, kDoorSeconds)
        .Ease(Ease::InOutQuint)
        .RealTime()
        .OnComplete([face, onDoorOpened = std::move(onDoorOpened)] {
            if (onDoorOpened) onDoorOpened();
            if (!face) return;
            AuctionStartSequence::AuctionStartTimer(*face);
            AuctionStartSequence::ZoomPlayerBidCamAtStart(*face);
            if (SoundManager* sound = SoundManager::Instance()) sound->PlayBidCountDownTimer();
        });
}

void AuctionAreas::OpenAuctionDoorForCompletedAuction(GameManager& director, int area, int unit) {
    Transform* door = Door(director, area, unit);
    if (!door) return;
    Tween::MoveLocalY(door, director.auctionStartPoints[area].doorTargetYPos, kDoorSeconds).Ease(Ease::InOutQuint).RealTime();
}

int AuctionAreas::NextOrderedItemGroup(int usedGroup) {
    const int used = usedGroup < 0 ? 1 : usedGroup;
    return used % kItemGroupCount + 1;
}

int AuctionAreas::GetItemGroupNumber(GameManager& director) {
    const int xp = TotalXp();
    int number;
    if (xp < 0 || xp >= kOrderedGroupsBelowXp) {
        number = Random::Range(1, kItemGroupCount + 1);
    } else {
        if (PrefManager::UsedItemGroupNumber() < 0) PrefManager::SetUsedItemGroupNumber(1);
        // Wrapped: past the tenth auction a plain "+ 1" would name a group that does not exist.
        number = NextOrderedItemGroup(PrefManager::UsedItemGroupNumber());
    }
    director.itemGroupNumGlobal = number;
    return number;
}

}  // namespace bidtown
