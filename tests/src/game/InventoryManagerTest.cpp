/*
 * Puts items into an inventory, takes them out by pointer, and reads the list back after each
 * step. GetInventoryItems gives null rather than an empty list when nothing is held, so a caller
 * has to test the pointer before asking for its size.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "src/game/InventoryManager.h"
#include "support/EngineTest.h"

using namespace bidtown;
using namespace engine;

namespace {

class TestItem : public AuctionItem {};

class InventoryManagerTest : public testing_support::EngineTest {
protected:
    AuctionItem* NewItem(const char* name) { return GameObject::Create(name)->AddComponent<TestItem>(); }
    void SetUp() override {
        EngineTest::SetUp();
        inventory = GameObject::Create("Inventory")->AddComponent<InventoryManager>();
    }
    InventoryManager* inventory = nullptr;
};

TEST_F(InventoryManagerTest, EmptyReadsAsNullAndOneItemAsAListOfOne) {
    EXPECT_EQ(inventory->GetInventoryItems(), nullptr);
    AuctionItem* lamp = NewItem("Lamp");
    inventory->AddItems(lamp);
    ASSERT_NE(inventory->GetInventoryItems(), nullptr);
    EXPECT_EQ(inventory->GetInventoryItems()->size(), 1u);
    EXPECT_TRUE(inventory->RemoveItems(lamp));
    EXPECT_EQ(inventory->GetInventoryItems(), nullptr);
}

TEST_F(InventoryManagerTest, RemovesTheFirstOccurrenceOnlyAndRefusesAnAbsentItem) {
    AuctionItem* lamp = NewItem("Lamp");
    AuctionItem* chair = NewItem("Chair");
    // The lamp goes in twice: taking it out once from lamp, chair, lamp must leave chair, lamp.
    // That shows the front copy was the one removed and that the rest kept their order.
    inventory->AddItems({lamp, chair, lamp});
    EXPECT_FALSE(inventory->RemoveItems(NewItem("Vase")));
    EXPECT_TRUE(inventory->RemoveItems(lamp));
    ASSERT_EQ(inventory->inventory.size(), 2u);
    EXPECT_EQ(inventory->inventory[0].Get(), chair);
    EXPECT_EQ(inventory->inventory[1].Get(), lamp);
}

}  // namespace
