/*
 * Tests the general instructions in the real town after the tutorial: which text the bar shows,
 * when the destination icon appears and which step the game's own events choose. The first test
 * raises the step event directly and walks through the steps. The second sets the player's state
 * on GameManager, calls the back button or a trigger, and reads the text left on GameManager.
 * Expected texts come from the loaded list by index, so rewording the content does not break the
 * tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "src/core/GameTags.h"
#include "src/game/GameManager.h"
#include "src/game/PrefManager.h"
#include "src/player/AuctionAreaEntranceTrigger.h"
#include "src/tutorial/InstructionManager.h"
#include "src/tutorial/TutorialPawnShopTrigger.h"
#include "src/ui/UIManager.h"
#include "support/TownFixture.h"

using namespace bidtown;
using namespace engine;

namespace {

/// The real town past the tutorial, with the texts of its content file.
class InstructionManagerTest : public testing_support::TownFixture {
public:
    // These members are public, not protected, because the lambdas in the tests reach them through
    // an InstructionManagerTest reference, which protected access does not allow from the derived
    // test class.
    void SetUp() override {
        TownFixture::SetUp();
        PrefManager::SetIsTutorialCompleted(1);
        LoadTown();
        Frames(2);
        instructions = InstructionManager::Instance();
        director = GameManager::Instance();
        ui = UIManager::Instance();
    }
    const std::string& Text(int index) const { return instructions->generalInstructionTxtStrs[index]; }
    bool IconShown() const { return ui->instructionDestIconImg->gameObject()->activeSelf(); }
    const std::string& IconPicture() const { return ui->instructionDestIconImg->sprite(); }
    /// A body tagged `tag` with a collider, for the triggers to hear.
    Collider* Body(const char* tag) {
        GameObject* body = GameObject::Create(tag);
        body->SetTag(tag);
        return body->AddComponent<BoxCollider>();
    }

    InstructionManager* instructions = nullptr;
    GameManager* director = nullptr;
    UIManager* ui = nullptr;
};

TEST_F(InstructionManagerTest, TheSceneStartShowsTheFirstInstructionAndEachStepItsTextAndIcon) {
    EXPECT_EQ(instructions->GeneralInstructionsStepIndex(), 0);
    EXPECT_EQ(director->instructionTxtStr, Text(0)) << "the bar does not slide in empty";
    for (int step = 0; step < 10; ++step) {
        InstructionManager::onGeneralInstructionNextStep.Raise(step, false);
        EXPECT_EQ(director->instructionTxtStr, Text(step)) << "step " << step;
        // The icon shows for steps 2 and 7 only; the picture is the second at 7 and the first at
        // the other steps, even while hidden.
        EXPECT_EQ(IconShown(), step == 2 || step == 7) << "step " << step;
        EXPECT_EQ(IconPicture(), ui->destIconSprites[step == 7 ? 1 : 0]) << "step " << step;
    }
    InstructionManager::onGeneralInstructionNextStep.Raise(7, false);
    // With the flag true the number passed is ignored: from 7 the step becomes 8, not 0 or 1.
    InstructionManager::onGeneralInstructionNextStep.Raise(0, true);
    EXPECT_EQ(instructions->GeneralInstructionsStepIndex(), 8);
    EXPECT_EQ(director->instructionTxtStr, Text(8));
    EXPECT_FALSE(IconShown()) << "8 hides the pawn shop's icon";

    InstructionManager::onGeneralInstructionNextStep.Raise(9, false);
    InstructionManager::onGeneralInstructionNextStep.Raise(0, true);
    EXPECT_EQ(instructions->GeneralInstructionsStepIndex(), 10);
    EXPECT_EQ(director->instructionTxtStr, Text(9)) << "past the last, the text stays";
}

TEST_F(InstructionManagerTest, TheRaisersShowTheInstructionForWhereThePlayerIs) {
    struct Row {
        const char* moment;
        bool inVehicle, selected, reached;
        bool hasItems;
        std::function<void(InstructionManagerTest&)> act;
        int shown;  // -1: the text stays as it was
    };
    auto back = [](InstructionManagerTest& t) { t.ui->BackBtn(t.ui->auctionSelectionPanel.Get(), nullptr); };
    auto leaveArea = [](InstructionManagerTest& t) {
        // The handler is called directly with a player's collider, so no physics step or movement
        // is needed.
        GameObject* gate = t.Record().auctionAreaEntranceTriggers[0].Get();
        gate->GetComponent<AuctionAreaEntranceTrigger>()->OnTriggerExit(t.Body(GameTags::kPlayer));
    };
    auto atPawnShop = [](InstructionManagerTest& t) {
        auto* shop = t.director->pawnShopEntranceCol->GetComponentInChildren<TutorialPawnShopTrigger>();
        shop->OnTriggerEnter(t.Body(GameTags::kVehicle));
        // Both rows that use this start with the area reached, so the check proves that the
        // trigger clears the flag, driving or on foot.
        EXPECT_FALSE(t.director->reachedAuctionArea);
    };
    const std::vector<Row> rows = {
        {"back, in the vehicle, area chosen", true, true, false, false, back, 2},
        {"back, in the vehicle, no area", true, false, false, false, back, 0},
        {"back, on foot, no area", false, false, false, false, back, 0},
        {"back, on foot, area chosen and reached", false, true, true, false, back, 3},
        {"back, on foot, area chosen, still ahead", false, true, false, false, back, 1},
        {"leaving an area, one chosen", false, true, false, false, leaveArea, 8},
        {"leaving an area, none chosen, no inventory", false, false, false, false, leaveArea, 0},
        {"the truck at the pawn shop, driving", true, false, true, false, atPawnShop, 8},
        {"the truck at the pawn shop, on foot", false, false, true, false, atPawnShop, -1},
    };
    for (const Row& row : rows) {
        // Step 5 is expected by none of the rows, so its text marks a moment that raised nothing,
        // and a row cannot pass on the text of the row before.
        InstructionManager::onGeneralInstructionNextStep.Raise(5, false);
        director->IsInsideVehicle = row.inVehicle;
        // The two flags are kept opposite, as getting in and out leaves them.
        director->IsOutsideVehicle = !row.inVehicle;
        director->isAuctionSelelcted = row.selected;
        director->reachedAuctionArea = row.reached;
        row.act(*this);
        EXPECT_EQ(director->instructionTxtStr, Text(row.shown < 0 ? 5 : row.shown)) << row.moment;
    }
}

}  // namespace
