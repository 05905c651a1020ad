/*
 * Publishes parts of the running game as named values that are worked out at the moment they are
 * read. Two helpers wrap the readers, one for the director and one for the HUD hub, so that a
 * reader gets a live manager and an absent one gives null.
 */
#include "src/game/DirectorStateValues.h"

#include "engine/core/GameObject.h"
#include "engine/script/StateReader.h"
#include "engine/ui/RectTransform.h"
#include "src/game/GameManager.h"
#include "src/ui/UIManager.h"

namespace bidtown {

using engine::StateReader;
using nlohmann::json;

namespace {

// Looks the director up inside the stored function, at each read, so registration can come before
// the director exists and no pointer to it is kept.
template <class Read>
void AddDirector(const char* name, Read read) {
    StateReader::Add(name, [read] {
        GameManager* director = GameManager::Instance();
        return director ? json(read(*director)) : json();
    });
}

template <class Read>
void AddHub(const char* name, Read read) {
    StateReader::Add(name, [read] {
        UIManager* hub = UIManager::Instance();
        return hub ? json(read(*hub)) : json();
    });
}

}  // namespace

void DirectorStateValues::Register() {
    AddDirector("clock.date", [](const GameManager& d) { return d.currentDate; });
    AddDirector("clock.time", [](const GameManager& d) { return d.currentTime; });
    AddDirector("instructionBar.text", [](const GameManager& d) { return d.instructionTxtStr; });
    AddDirector("cashFlyUpRunning", [](const GameManager& d) { return d.ShouldNotShowCashTweenAnim; });
    AddDirector("area.selected", [](const GameManager& d) { return d.isAuctionSelelcted; });
    AddDirector("area.reached", [](const GameManager& d) { return d.reachedAuctionArea; });
    // A hub without a pause panel reads as false, whereas a missing instruction bar below reads as
    // null. A panel under an inactive parent does not count as paused.
    AddHub("paused", [](const UIManager& h) { return h.pausePanelGO && h.pausePanelGO->activeInHierarchy(); });
    AddHub("eventPanelActive", [](const UIManager& h) { return h.eventPanelisActive; });
    AddHub("instructionBar.height", [](const UIManager& h) {
        return h.instructionBarPanel ? StateReader::Number(h.instructionBarPanel->anchoredPosition().y) : json();
    });
    AddHub("controls", [](const UIManager& h) {
        return std::string(h.vehicleControlsGO && h.vehicleControlsGO->activeSelf() ? "driving" : "walking");
    });
}

}  // namespace bidtown
