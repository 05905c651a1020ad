#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/time/Time.h"
#include "src/auction/AuctionGroup.h"
#include "src/auction/AuctionItem.h"
#include "src/auction/AuctionManager.h"
#include "src/game/InventoryManager.h"
#include "src/player/AnimateGlow.h"
#include "src/player/CameraLook.h"
#include "src/player/ItemCollision.h"
#include "src/player/PlayerItemInteraction.h"
#include "src/ui/AuctionAreaSelectionPanelUI.h"
#include "support/ScriptRun.h"
#include "support/TownFixture.h"

using namespace bidtown;
using namespace engine;

namespace {

/// The real town past the tutorial after a won auction in area 1. The player stands at the
/// unit's start point with the truck parked behind, its tailgate to the unit, and loads the
/// lot through a script of the on-screen controls only: looks, the hand icon and the drop
/// button. The script is written from where things are, as a player would aim.
class LoadTruckScriptTest : public testing_support::TownFixture {
protected:
    void SetUp() override {
        TownFixture::SetUp();
        PrefManager::SetTotalCash(100000);
        LoadTownPastTutorial();
        Frames(1);
        WinAnAuctionInAreaOne();
        look = Record().player->GetComponent<CameraLook>();
    }

    void WinAnAuctionInAreaOne() {
        GameManager& director = *GameManager::Instance();
        director.SelectAuctionArea(0, director.auctionAreaSelectionPanelUIs[0]->auctionAreaEntryFee);
        unit = director.currentAuctionUnitNumber;
        start = director.auctionStartPoints[0].auctionStartPoints[unit].Get();
        Destroy(start->GetChild(0)->gameObject());
        director.SpawnPlayerCharacterModel(start);
        AuctionManager& auction = *director.auctionManager;
        auction.OnAuctionStartBtn();
        ASSERT_TRUE(OutbidTheRivalsToTheEnd());
        Seconds(6.0f);
        ASSERT_TRUE(director.playerBidder->HasWonBid());
        lot = auction.auctionGroup.Get();
        ASSERT_NE(lot, nullptr);
    }

    /// The player on the start point facing the door, level; the truck out in the lane facing
    /// away, its tailgate 1.4 m behind the player.
    void StandAtTheUnitWithTheTruckBehind() {
        Vector3 intoUnit = lot->transform()->position() - start->position();
        intoUnit.y = 0.0f;
        intoUnit = glm::normalize(intoUnit);
        const float yaw = glm::degrees(std::atan2(intoUnit.x, intoUnit.z));
        Transform* player = Record().player->transform();
        player->SetPositionAndRotation(start->position(), Math::Euler(0.0f, yaw, 0.0f));
        look->verticalRotation = 0.0f;
        Record().playerCamPos->transform()->SetRotation(Math::Euler(0.0f, yaw, 0.0f));
        UseStandInPedals();
        PlaceTruck(start->position() - intoUnit * 3.9f, -intoUnit);
        Seconds(1.0f);
        yaw_ = yaw;
        pitch_ = 0.0f;
        intoUnit_ = intoUnit;
    }

    /// The look drag (pixels) that turns the view from where the script left it to `target`.
    std::string LookAt(Vector3 target) {
        const Vector3 eye = Record().playerCamPos->transform()->position();
        const Vector3 d = target - eye;
        const float yaw = glm::degrees(std::atan2(d.x, d.z));
        const float pitch = -glm::degrees(std::atan2(d.y, std::hypot(d.x, d.z)));
        float turn = yaw - yaw_;
        while (turn > 180.0f) turn -= 360.0f;
        while (turn < -180.0f) turn += 360.0f;
        // One drag pixel turns rotationSpeed x frame time degrees; pixels up look up.
        const float degreesPerPixel = look->rotationSpeed * Time::deltaTime();
        std::ostringstream step;
        step << "look " << std::lround(turn / degreesPerPixel) << " " << std::lround(-(pitch - pitch_) / degreesPerPixel)
             << " 0.25\n";
        yaw_ += std::lround(turn / degreesPerPixel) * degreesPerPixel;
        pitch_ -= std::lround(-(pitch - pitch_) / degreesPerPixel) * degreesPerPixel;
        return step.str();
    }
    /// Where to look so that an item held `holdDistance` away hangs over a point of the bed
    /// (truck space, x across and z along): as high as that distance allows, which lifts it
    /// clear of the bed's sides.
    Vector3 OverTheBed(float holdDistance, float x, float z) const {
        const Vector3 eye = Record().playerCamPos->transform()->position();
        Vector3 flat = truck->transform()->TransformPoint({x, 0.0f, z}) - eye;
        flat.y = 0.0f;
        const float across = glm::length(flat);
        return eye + flat + Vector3(0.0f, std::sqrt(holdDistance * holdDistance - across * across), 0.0f);
    }
    static InventoryManager& Inventory() { return *GameManager::Instance()->inventoryManager; }
    static std::size_t Loaded() {
        const auto* items = Inventory().GetInventoryItems();
        return items ? items->size() : 0u;
    }

    int unit = 0;
    Transform* start = nullptr;
    AuctionGroup* lot = nullptr;
    CameraLook* look = nullptr;
    Vector3 intoUnit_{0.0f};
    float yaw_ = 0.0f;
    float pitch_ = 0.0f;
};

TEST_F(LoadTruckScriptTest, TheWonLotIsCarriedOntoTheTruckWithTheHandAndDropButtonsAndAnItemTakenOffLeavesTheInventory) {
    for (const auto& item : lot->AuctionItems())
        EXPECT_TRUE(item->GetComponent<AnimateGlow>()->enabled()) << item->ItemName() << " does not glow after the win";
    std::unique_ptr<ScriptRunner> run =
        testing_support::RunScript("until visible AuctionFinishCloseBtn 5\ntap AuctionFinishCloseBtn\nwait 1\n");
    ASSERT_EQ(testing_support::ProblemOf(*run), "");
    StandAtTheUnitWithTheTruckBehind();

    // Nearest first, so no item stands in front of the next one aimed at.
    std::vector<AuctionItem*> items;
    for (const auto& item : lot->AuctionItems()) items.push_back(item.Get());
    const Vector3 eye = Record().playerCamPos->transform()->position();
    auto centre = [](const AuctionItem* item) {
        return item->transform()->TransformPoint(item->GetComponent<BoxCollider>()->center);
    };
    std::sort(items.begin(), items.end(), [&](auto* a, auto* b) {
        return glm::length(centre(a) - eye) < glm::length(centre(b) - eye);
    });
    // Small things (held close) near the tailgate, big ones further in; each on a spot of its own.
    const Vector2 nearSpots[] = {{-0.42f, -2.2f}, {0.42f, -2.2f}, {0.42f, -1.75f}};
    const Vector2 farSpots[] = {{-0.42f, -1.1f}, {0.42f, -1.1f}, {-0.42f, -1.6f}};
    int nearUsed = 0, farUsed = 0;
    AuctionItem* byTheTailgate = nullptr;
    for (AuctionItem* item : items) {
        SCOPED_TRACE(item->ItemName());
        const bool small = item->GetComponent<ItemCollision>()->OverrideItmePos();
        const float hold = small ? 2.24f : 3.0f;
        if (small && nearUsed == 0) byTheTailgate = item;
        const Vector2 spot = small ? nearSpots[nearUsed++] : farSpots[farUsed++];
        std::string script = LookAt(centre(item));
        script += "until visible interactionHand 1\n"
                  "expect text currentItemNameTxt == \"" + item->ItemName() + "\"\n"
                  "tap interactionHand\n"
                  "until visible dropBtn 1\n";
        script += LookAt(OverTheBed(hold, spot.x, spot.y));
        script += "wait 0.3\ntap dropBtn\nwait 1.5\n";
        run = testing_support::RunScript(script);
        ASSERT_EQ(testing_support::ProblemOf(*run), "") << script;
        EXPECT_EQ(item->transform()->parent(), GameManager::Instance()->itemsInTruckHolder.Get()) << "not on the bed";
    }
    EXPECT_EQ(Loaded(), items.size());
    for (AuctionItem* item : items) EXPECT_NE(item->GetComponent<FixedJoint>(), nullptr) << item->ItemName();

    // Take one off again and put it down on the ground beside the truck.
    AuctionItem* taken = byTheTailgate;
    ASSERT_NE(taken, nullptr);
    std::string script = LookAt(centre(taken));
    script += "until visible interactionHand 1\nexpect text currentItemNameTxt == \"" + taken->ItemName() +
              "\"\ntap interactionHand\nuntil visible dropBtn 1\n";
    const Vector3 aside = glm::normalize(Vector3(intoUnit_.z, 0.0f, -intoUnit_.x));
    script += LookAt(start->position() + aside * 3.0f + Vector3(0.0f, 0.5f, 0.0f));
    script += "wait 0.3\ntap dropBtn\nwait 2\n";
    run = testing_support::RunScript(script);
    ASSERT_EQ(testing_support::ProblemOf(*run), "") << script;
    EXPECT_EQ(Loaded(), items.size() - 1);
    EXPECT_NE(taken->transform()->parent(), GameManager::Instance()->itemsInTruckHolder.Get());
}

}  // namespace
