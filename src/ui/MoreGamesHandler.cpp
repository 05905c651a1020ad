/*
 * Fills the more-games panel from _gamesForAndroid when the component starts, and shows, hides and
 * serves that panel afterwards. Start makes one copy of the template per game, and AddEntry finds
 * the parts of each copy by object name, so renaming a part in the template leaves it unfilled. A
 * press goes through OpenGameLink to the link service.
 */
#include "src/ui/MoreGamesHandler.h"

#include "engine/core/Instantiate.h"
#include "engine/platform/Links.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

using namespace engine;

namespace bidtown {
namespace {

/// The first descendant of `t` named `name`, depth first, or null.
Transform* Descendant(Transform* t, std::string_view name) {
    // A child is tested before its own descendants, and those before the next sibling; `t` itself
    // is not tested.
    for (int i = 0; i < t->childCount(); ++i) {
        Transform* child = t->GetChild(i);
        if (child->gameObject()->name() == name) return child;
        if (Transform* found = Descendant(child, name)) return found;
    }
    return nullptr;
}

/// The component of type T on the entry's part of that name, or null.
template <class T>
T* Part(GameObject* entry, std::string_view name) {
    Transform* t = Descendant(entry->transform(), name);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

/// "www.example.org" of "https://www.example.org/games": where the press takes the player.
std::string SiteOf(const std::string& link) {
    const std::size_t start = link.find("://");
    const std::size_t from = start == std::string::npos ? 0 : start + 3;
    return link.substr(from, link.find_first_of("/?#", from) - from);
}

}  // namespace

void MoreGamesHandler::OpenPanel() {
    Log::Info("opening more games Panel");
    if (moreGamePanel) moreGamePanel->SetActive(true);
}

void MoreGamesHandler::ClosePanel() {
    if (moreGamePanel) moreGamePanel->SetActive(false);
}

void MoreGamesHandler::OpenGameLink(const std::string& _link) { Links::Open(_link); }

void MoreGamesHandler::Start() {
    if (!contentHolder || !moreGameTemplate) {
        Log::Warning("The more-games panel has no entry template or holder: no games listed");
        return;
    }
    if (contentHolder->childCount() > 0) return;
    for (const GameInfo& game : _gamesForAndroid) AddEntry(game);
}

void MoreGamesHandler::AddEntry(const GameInfo& game) {
    GameObject* entry = Instantiate(moreGameTemplate.Get(), contentHolder.Get());
    entry->SetName(game.gamesName);
    if (auto* picture = Part<Image>(entry, "Picture")) picture->SetSprite(game.gamesSprites);
    if (auto* name = Part<TextLabel>(entry, "Name")) name->SetText(game.gamesName);
    if (auto* site = Part<TextLabel>(entry, "Site")) site->SetText(SiteOf(game.gamesLinks));
    auto* button = entry->GetComponent<Button>();
    if (!button) return;
    button->onClick.RemoveAllListeners();
    // The listener holds its own copy of the link, so it does not depend on the list entry that
    // `game` refers to.
    const std::string link = game.gamesLinks;
    button->onClick.AddListener(this, [this, link] { OpenGameLink(link); });
}

}  // namespace bidtown
