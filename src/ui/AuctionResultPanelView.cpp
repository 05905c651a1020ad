/*
 * Opens and closes the panel that ends an auction, and the level-up panel, working through the
 * references the hub holds. Opening turns the turn manager's bidders into a sorted list, makes a
 * row from the template for each and keeps the rows in the hub's list. Closing destroys those rows
 * and empties the list, so a close belongs between two openings. The hub's eventPanelisActive flag
 * and the instruction bar's alpha are set on opening and put back on closing. Closing also starts
 * the XP fly-up when the director's flag asks for it.
 */
#include "src/ui/AuctionResultPanelView.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/TextLabel.h"
#include "src/auction/Bidder.h"
#include "src/auction/ItemsPriceCalculationHandler.h"
#include "src/auction/OpponentsData.h"
#include "src/auction/PlayerBidder.h"
#include "src/auction/TurnManager.h"
#include "src/audio/SoundManager.h"
#include "src/game/GameManager.h"
#include "src/game/Money.h"
#include "src/game/PlayerLevelManager.h"
#include "src/ui/AuctionFinishPanelUI.h"
#include "src/ui/UIManager.h"

namespace bidtown {

using namespace engine;

namespace {

/// The experience a won auction brings; the fly-up shows it whatever it is given.
constexpr int kWonAuctionXp = 10;

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Switches the component's whole object, so its children go with it. A Ref to a GameObject matches
// both overloads, and the plain function wins over the template.
template <class T>
void SetShown(const Ref<T>& component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}

// The text goes in as it is, so the label must read rich-text markup for the colour to show.
std::string Winner(const std::string& text) {
    return std::string("<color=") + AuctionResultPanelView::kWinnerColor + ">" + text + "</color>";
}

void SetText(const Ref<TextLabel>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

/// Fills one row for `bidder` at 0-based rank `i`, and the header when the row tells it.
void FillRow(UIManager& hub, AuctionFinishPanelUI& row, Bidder& bidder, int i) {
    const bool won = bidder.HasWonBid();
    // The header changes on the player's row alone. Title 0 needs a win and the first row, title 1
    // a loss; with a shorter sprite list the header keeps the sprite it has.
    if (bidder.isPlayer && hub.auctionFinishPanelHeaderImg) {
        const std::vector<std::string>& titles = hub.auctionFinishPanelTitleSprites;
        if (won && i == 0 && !titles.empty()) hub.auctionFinishPanelHeaderImg->SetSprite(titles[0]);
        if (!won && titles.size() > 1) hub.auctionFinishPanelHeaderImg->SetSprite(titles[1]);
    }
    if (Image* back = row.auctionFinishPanelHighlighterImg.Get()) {
        back->SetSprite(bidder.isPlayer ? hub.auctionFinishBidderHighlighterPlayer : hub.auctionFinishBidderHighlighterNPC);
        back->SetColor(bidder.isPlayer ? AuctionResultPanelView::kPlayerRowColor : AuctionResultPanelView::kBidderRowColor);
    }
    std::string name = "You";
    std::string avatar;
    if (bidder.isPlayer) {
        // The cast gives null if the flagged bidder is of another class, and the avatar name then
        // stays empty.
        if (const auto* player = dynamic_cast<const PlayerBidder*>(&bidder)) avatar = player->playerCharacterSprite;
    } else if (auto* data = bidder.gameObject()->GetComponent<OpponentsData>()) {
        name = data->bidderName;
        avatar = data->bidderAvatarSprite;
        // Makes the row's profit label reachable from the opponent's data. The label lives in a
        // row that closing destroys, so it is of use just while the panel is open.
        data->profitStatusTxt = row.bidderProfitInfoTxt;
    }
    if (row.bidderAvatarImg) row.bidderAvatarImg->SetSprite(avatar);
    SetText(row.bidderName, won ? "<b>" + name + "</b>" : name);
    // The items' total is worked out for the winner's row; the other rows get a plain 0.
    SetText(row.bidderProfitInfoTxt, won ? Winner("+" + Money::Text(ItemsPriceCalculationHandler::ItemsTotalProfit())) : "0");
    // The number comes from the row's index and not from the bidder's position: positions 1, 2 and
    // 2 print as 1, 2 and 3.
    const std::string rank = std::to_string(i + 1);
    SetText(row.bidderPositionTxt, won ? Winner(rank) : rank);
    SetShown(row.winnerShinerImg, won);
}

}  // namespace

void AuctionResultPanelView::SetAuctionFinsihPanelView() {
    SetShown(hub_.navHudCanvasGO, false);
    SetShown(hub_.auctionFinsihPanelUI, true);
    if (hub_.instructionBarCVG) hub_.instructionBarCVG->SetAlpha(0.0f);
    // Set ahead of the early return below, so the panel counts as open even when no rows can be
    // made.
    hub_.eventPanelisActive = true;

    const TurnManager* turns = TurnManager::Instance();
    GameObject* rowTemplate = hub_.auctionFinishPanelTemplate.Get();
    if (!turns || !rowTemplate) return;
    std::vector<Bidder*> ranked;
    // Empty references are dropped here, because the sort and FillRow use the pointers without a
    // check.
    for (const Ref<Bidder>& bidder : turns->bidders)
        if (bidder) ranked.push_back(bidder.Get());
    // Stable, so ties keep their turn order: A, B and C at positions 2, 1 and 2 come out as B, A,
    // C.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Bidder* a, const Bidder* b) { return a->PositionInAuction() < b->PositionInAuction(); });
    for (int i = 0; i < static_cast<int>(ranked.size()); ++i) {
        GameObject* row = Instantiate(rowTemplate, hub_.auctionFinishPanelContent.Get(), false);
        // Recorded before the view is looked up, so closing also destroys a row whose template has
        // no AuctionFinishPanelUI.
        hub_.auctionFinishPanelUIGOs.emplace_back(row);
        if (auto* view = row->GetComponent<AuctionFinishPanelUI>()) FillRow(hub_, *view, *ranked[i], i);
    }
}

void AuctionResultPanelView::CloseAuctionFinishPanel() {
    // Hidden first, since the fly-up check at the end of this method reads whether the panel is
    // still active.
    SetShown(hub_.auctionFinsihPanelUI, false);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBtnClickSound();
    SetShown(hub_.navHudCanvasGO, true);
    for (const Ref<GameObject>& row : hub_.auctionFinishPanelUIGOs)
        if (row) Destroy(row.Get());
    // Destroying the rows leaves their entries in the list; clearing lets the next opening start
    // from none.
    hub_.auctionFinishPanelUIGOs.clear();
    hub_.eventPanelisActive = false;
    if (hub_.instructionBarCVG) hub_.instructionBarCVG->SetAlpha(1.0f);

    hub_.SetExtraButtonsShown(true);
    if (PanelGroup* walking = hub_.fpControlCV.Get()) {
        walking->SetInteractable(true);
        walking->SetBlocksRaycasts(true);
        walking->SetAlpha(1.0f);
    }
    SetShown(hub_.auctionsBtn, true);

    GameManager* director = GameManager::Instance();
    // A missing panel counts as gone. An owed fly-up keeps its flag when this check returns early,
    // so a later close can still start it.
    const bool panelGone = !hub_.auctionFinsihPanelUI || !hub_.auctionFinsihPanelUI->activeInHierarchy();
    if (!director || !panelGone || !director->ShouldShowXpTweenAnim) return;
    // Cleared before the fly-up starts, so a second close does not play it again.
    director->ShouldShowXpTweenAnim = false;
    // The event that reports the XP view as updated is handed over as a callback, which leaves its
    // moment to the fly-up.
    director->ShowXPUpdateAnim(kWonAuctionXp, [] { PlayerLevelManager::onXpViewUpdated.Raise(); });
}

void AuctionResultPanelView::ShowLevelUpPanel() {
    PlayerLevelManager* levels = PlayerLevelManager::Instance();
    if (!levels || !levels->HasPlayerLeveledUp()) return;
    // Lowering the flag first makes a gained level show once: the next call returns at the check
    // above.
    levels->SetHasPlayerLeveledUp(false);
    SetShown(hub_.navHudCanvasGO, false);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayPlayerLevelUpSound();
    SetShown(hub_.playerLevelupPanelGO, true);
}

void AuctionResultPanelView::CloselevelUpPanel() {
    SetShown(hub_.playerLevelupPanelGO, false);
    SetShown(hub_.navHudCanvasGO, true);
}

}  // namespace bidtown
