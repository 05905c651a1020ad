/*
 * Closes one panel, optionally opens another, and raises a guidance event when the closed one was
 * the area selection panel. GuidanceFor makes the decision from plain flags without touching any
 * object, and Advance carries it out by logging and raising the event. BackBtn gathers the flags
 * from the stored preferences and the game manager.
 */
#include "src/ui/PanelBackButton.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "src/audio/SoundManager.h"
#include "src/game/GameManager.h"
#include "src/game/PrefManager.h"
#include "src/tutorial/InstructionManager.h"
#include "src/tutorial/TutorialManager.h"
#include "src/ui/UIManager.h"

namespace bidtown {

using engine::GameObject;
using engine::Log;

PanelBackButton::Guidance PanelBackButton::GuidanceFor(bool tutorialCompleted, bool isOutsideVehicle,
                                                       bool isAuctionSelected, bool reachedAuctionArea) {
    using E = Guidance::Event;
    // The tutorial outranks the other flags and moves by the increase flag; the general
    // instructions get an explicit step instead. For example, a player on foot with an area chosen
    // gets step 3 if it was reached and step 1 if not.
    if (!tutorialCompleted) return {E::Tutorial, 0, true, "", false};
    if (!isOutsideVehicle) return {E::GeneralInstructions, isAuctionSelected ? 2 : 0, false,
                                   isAuctionSelected ? "GI-2_Bck-0" : "GI-2_Bck-1", false};
    if (!isAuctionSelected) return {E::GeneralInstructions, 0, false, "", false};
    if (reachedAuctionArea)
        return {E::GeneralInstructions, 3, false, std::string(" BackBtn--IsAuctionSelected: ") + (isAuctionSelected ? "True" : "False"), true};
    return {E::GeneralInstructions, 1, false, " BackBtn--no dest: ", false};
}

void PanelBackButton::BackBtn(GameObject* panelToClose, GameObject* panelToOpen) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBtnClickSound();
    // Must not be null, unlike panelToOpen.
    panelToClose->SetActive(false);
    if (hub_.navHudCanvasGO) hub_.navHudCanvasGO->SetActive(true);
    // A substring match, so a longer object name that contains this text counts too.
    if (panelToClose->name().find("auctionSelectionPanel") != std::string::npos) {
        const GameManager* director = GameManager::Instance();
        // Without a game manager the player counts as on foot with no area chosen, which gives
        // step 0 once the tutorial is done.
        Advance(GuidanceFor(PrefManager::IsTutorialCompleted() != 0, !director || director->IsOutsideVehicle,
                            director && director->isAuctionSelelcted, director && director->reachedAuctionArea));
    }
    if (panelToOpen) panelToOpen->SetActive(true);
}

void PanelBackButton::Advance(const Guidance& guidance) {
    if (guidance.logBeforeStep && !guidance.logLine.empty()) Log::Info(guidance.logLine);
    auto& event = guidance.event == Guidance::Event::Tutorial ? TutorialManager::onTutorialNextStep
                                                              : InstructionManager::onGeneralInstructionNextStep;
    if (event.HasListeners()) event.Raise(guidance.step, guidance.increaseStep);
    // The line is logged even when the event had no listeners.
    if (!guidance.logBeforeStep && !guidance.logLine.empty()) Log::Info(guidance.logLine);
}

}  // namespace bidtown
