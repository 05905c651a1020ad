#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"

namespace bidtown {

/// The guided tutorial of a new player. For now it holds the step and the flags that the
/// walking, the vehicle and the area triggers read and write, and the events they raise; the
/// steps themselves come with the tutorial's flow.
class TutorialManager : public engine::Singleton<TutorialManager> {
public:
    /// The step shown now; -1 before the first.
    int tutorialStepIndex = -1;
    /// Set once by the first look around, so that it is reported once.
    bool hasPlayerLooked = false;
    /// The tutorial has frozen walking and looking until the player is in the vehicle.
    bool disableLookAndMOve = false;
    /// Whether the vehicle interaction button may be offered; cleared on every entry and exit.
    bool shouldActiveVehicleInteractBtn = true;
    /// Set while the tutorial points at the bid button; the turn timer holds meanwhile.
    bool hasPlayerNotBidInTutorial = false;
    /// An item was picked up during the tutorial and not yet put down.
    bool pickedForTut = false;
    /// All the tutorial's items are on the vehicle.
    bool allPicked = false;
    /// The sixth item on the vehicle has moved the tutorial on; later loads leave it alone.
    bool tutorial11StepInitailized = false;
    /// The dealer conversation has advanced the tutorial.
    bool pawnShopIntearctTutOnce = false;
    /// Items sold during the tutorial, at most kTutorialItemsToSell.
    int totalItemSoldTutoral = 0;
    /// The tutorial's lot is sold off with this many sales.
    static constexpr int kTutorialItemsToSell = 6;
    /// The pointer over the bid button, while it is shown.
    engine::Ref<engine::GameObject> spawnedTutorialFaderClone;

    /// Moves the tutorial: to the step after the current one when the flag is true, else to
    /// the given step.
    static inline engine::Event<int, bool> onTutorialNextStep;
    /// Brings the instruction bar over the tutorial's overlay.
    static inline engine::Event<> onSetInstructionSetAtLast;
};

}  // namespace bidtown
