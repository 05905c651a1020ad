#include "src/auction/PlaceBidOnGroupCommand.h"

#include "engine/platform/NumberText.h"
#include "engine/ui/TextLabel.h"
#include "src/game/GameManager.h"
#include "src/game/Money.h"
#include "src/ui/UIManager.h"

namespace bidtown {

void PlaceBidOnGroupCommand::Execute() {
    // The label's text is read back as the highest bid: on cents, its shortest text parses back
    // to the very amount the director holds.
    const float published = Money::Cents(bidAmount);
    if (UIManager* ui = UIManager::Instance())
        if (engine::TextLabel* label = ui->highestBidTxt.Get()) label->SetText(Money::Text(published));
    if (GameManager* director = GameManager::Instance()) director->CurrentBid = published;
}

float PlaceBidOnGroupCommand::PublishedBid() {
    float value = 0.0f;
    UIManager* ui = UIManager::Instance();
    engine::TextLabel* label = ui ? ui->highestBidTxt.Get() : nullptr;
    if (label && engine::NumberText::TryParse(label->text(), value)) return value;
    return 0.0f;
}

}  // namespace bidtown
