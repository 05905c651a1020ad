/*
 * Registers four named readers that look up their manager singleton at the time of each read, so
 * registering needs no manager to exist yet and a replaced one is picked up.
 */
#include "src/tutorial/GuidanceStateValues.h"

#include "engine/core/GameObject.h"
#include "engine/script/StateReader.h"
#include "src/game/GameManager.h"
#include "src/tutorial/InstructionManager.h"
#include "src/tutorial/TutorialFader.h"
#include "src/tutorial/TutorialManager.h"

namespace bidtown {

using engine::StateReader;
using nlohmann::json;

void GuidanceStateValues::Register() {
    StateReader::Add("tutorial.step", [] {
        const TutorialManager* tutorial = TutorialManager::Instance();
        return tutorial ? json(tutorial->tutorialStepIndex) : json();
    });
    // Null means no tutorial, while an empty text means a tutorial with no overlay up. With an
    // overlay, the control name it recorded comes first, and its present parent's name stands in
    // until there is one.
    StateReader::Add("tutorial.overlay", [] {
        const TutorialManager* tutorial = TutorialManager::Instance();
        if (!tutorial) return json();
        const engine::GameObject* overlay = tutorial->SpawnedTutorialFaderClone();
        if (!overlay) return json(std::string());
        // Under a control not shown yet the overlay has not looked at its control.
        const auto* fader = overlay->GetComponent<TutorialFader>();
        if (fader && !fader->ControlName().empty()) return json(fader->ControlName());
        const engine::Transform* parent = overlay->transform()->parent();
        return json(parent ? parent->gameObject()->name() : std::string());
    });
    StateReader::Add("tutorial.startPoint", [] {
        const GameManager* director = GameManager::Instance();
        // Both indexes are checked before use, area first and then unit: -1, an index equal to the
        // list's size or an unset point gives null instead of a read past the end.
        if (!director || director->selectedAuctionAreaNumber < 0 ||
            director->selectedAuctionAreaNumber >= static_cast<int>(director->auctionStartPoints.size()))
            return json();
        const auto& points = director->auctionStartPoints[director->selectedAuctionAreaNumber].auctionStartPoints;
        const int unit = director->currentAuctionUnitNumber;
        if (unit < 0 || unit >= static_cast<int>(points.size()) || !points[unit]) return json();
        const engine::Vector3 p = points[unit]->position();
        return json::array({StateReader::Number(p.x), StateReader::Number(p.z)});
    });
    StateReader::Add("instructions.step", [] {
        const InstructionManager* instructions = InstructionManager::Instance();
        return instructions ? json(instructions->generalInstructionsStepIndex) : json();
    });
}

}  // namespace bidtown
