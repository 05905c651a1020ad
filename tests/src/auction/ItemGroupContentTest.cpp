// The shipped item groups, loaded the way the game loads them.
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "src/auction/AuctionGroup.h"
#include "src/auction/ItemFactory.h"
#include "src/auction/ItemGroupLibrary.h"
#include "src/auction/ItemsPriceCalculationHandler.h"
#include "support/EngineTest.h"

using namespace bidtown;
using namespace engine;
using testing_support::EngineTest;

namespace {

// Registers the shipped groups afresh for each test and keeps the number that loaded. Tests that
// rely on the full set assert that count first, so a group that fails to load is reported there
// rather than by later lookups.
class ItemGroupContentTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Runs after the base SetUp(), so the templates are registered in the engine prepared for
        // this test.
        loaded = ItemGroupLibrary::RegisterAll();
    }
    int loaded = 0;
};

// Upper bounds are inclusive: 100 is band 1, 101 is band 2, 400 is band 4 and 401 is band 5. It is
// used only to see that the groups together cover all five.
int Band(std::int32_t price) { return price <= 100 ? 1 : price <= 200 ? 2 : price <= 300 ? 3 : price <= 400 ? 4 : 5; }

}  // namespace

TEST_F(ItemGroupContentTest, AllTenGroupsLoadCleanly) {
    EXPECT_EQ(loaded, ItemGroupLibrary::kGroupCount);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    // The counts above say only how many lines were logged; this prints the text of each one that
    // is not plain information.
    for (const LogLine& line : log.Lines())
        if (line.level != LogLevel::Info) ADD_FAILURE() << line.message;
}

TEST_F(ItemGroupContentTest, GroupsFollowTheContentRules) {
    ASSERT_EQ(loaded, ItemGroupLibrary::kGroupCount);
    // These sets live outside the group loop, so IDs must be unique across all groups, and bands
    // and categories need only be covered by the groups together.
    std::set<std::int32_t> ids;
    std::set<int> bands;
    std::set<ItemCategory> categories;
    for (const ItemGroupDefinition& group : ItemGroupLibrary::Groups()) {
        SCOPED_TRACE(group.file);
        // Starts again for each group, since the limits below apply to one lot's total.
        std::int64_t marketValue = 0;
        for (const ItemDefinition& item : group.items) {
            SCOPED_TRACE(item.itemName);
            EXPECT_GT(item.itemID, 0);
            // insert() reports false in second when the ID is already present, which catches a
            // repeat in any earlier group.
            EXPECT_TRUE(ids.insert(item.itemID).second) << "item ID used twice";
            EXPECT_GT(item.baseMarketPrice, 0);
            marketValue += item.baseMarketPrice;
            bands.insert(Band(item.baseMarketPrice));
            categories.insert(item.category);
            // Rarity follows price so the selling panel's header matches what the player earns.
            ItemRarity expected = item.baseMarketPrice < 250   ? ItemRarity::Common
                                  : item.baseMarketPrice < 750 ? ItemRarity::Rare
                                                               : ItemRarity::Special;
            // The limits belong to the higher rarity: 249 is Common, 250 is Rare, 749 is Rare and
            // 750 is Special.
            EXPECT_EQ(item.rarity, expected) << "$" << item.baseMarketPrice;
            EXPECT_FALSE(item.itemSprite.empty());
            EXPECT_FALSE(item.model.empty());
        }
        // Affordable with the starting cash and entry fees, and worth the trip.
        EXPECT_GE(marketValue, 400);
        EXPECT_LE(marketValue, 4000);
    }
    EXPECT_EQ(ItemGroupLibrary::Group(1)->items.size(), 6u) << "the tutorial carries and sells six items";
    EXPECT_EQ(bands.size(), 5u) << "every price band is used";
    EXPECT_EQ(categories.size(), 11u) << "every category is used";
}

// Items start at rest on the unit floor: colliders that overlap, sink into the floor or leave
// the unit would make the physics throw them about when the lot appears.
TEST_F(ItemGroupContentTest, ItemsRestApartInsideTheUnit) {
    // The lot's origin is the middle of the floor, so items may reach from -1.6 to 1.6 along x and
    // z.
    constexpr float kHalfUnit = 1.6f;
    for (const ItemGroupDefinition& group : ItemGroupLibrary::Groups()) {
        SCOPED_TRACE(group.file);
        // Emptied for each group, because different groups are never laid out together.
        std::vector<std::pair<Vector3, Vector3>> boxes;
        for (const ItemDefinition& item : group.items) {
            SCOPED_TRACE(item.itemName);
            EXPECT_EQ(item.rotation, Vector3(0.0f)) << "the layout check assumes upright items";
            // The lower corner of the collider in lot space. An item at y = 0 with a collider 1
            // high centred at 0.5 gives 0 + 0.5 - 0.5 = 0, resting exactly on the floor. The sum
            // ignores rotation, hence the check above.
            Vector3 lo = item.position + item.colliderCenter - item.colliderSize * 0.5f;
            Vector3 hi = lo + item.colliderSize;
            EXPECT_NEAR(lo.y, 0.0f, 0.01f) << "rests on the floor";
            EXPECT_GE(lo.x, -kHalfUnit - 1e-3f);
            EXPECT_LE(hi.x, kHalfUnit + 1e-3f);
            EXPECT_GE(lo.z, -kHalfUnit - 1e-3f);
            EXPECT_LE(hi.z, kHalfUnit + 1e-3f);
            for (const auto& [otherLo, otherHi] : boxes) {
                // Compares only x and z: everything stands on the floor, so boxes that overlap
                // seen from above also overlap in space. Edges that merely touch count as apart.
                // Stacked items would fail here.
                bool apart = hi.x <= otherLo.x || otherHi.x <= lo.x || hi.z <= otherLo.z || otherHi.z <= lo.z;
                EXPECT_TRUE(apart) << "overlaps an earlier item";
            }
            // Added after the comparison, so an item is not tested against itself and each pair is
            // tested once.
            boxes.emplace_back(lo, hi);
        }
    }
}

TEST_F(ItemGroupContentTest, EveryGroupBuildsAPickableLot) {
    ASSERT_EQ(loaded, ItemGroupLibrary::kGroupCount);
    for (int number = 1; number <= ItemGroupLibrary::kGroupCount; ++number) {
        SCOPED_TRACE(number);
        AuctionGroup* lot = ItemFactory::CreateItemGroup("ItemsGroup" + std::to_string(number));
        ASSERT_NE(lot, nullptr);
        const ItemGroupDefinition& group = *ItemGroupLibrary::Group(number);
        // Must hold before the loop, which uses one index for both lists.
        ASSERT_EQ(lot->AuctionItems().size(), group.items.size());
        for (std::size_t i = 0; i < group.items.size(); ++i) {
            const AuctionItem* item = lot->AuctionItems()[i];
            EXPECT_EQ(item->ItemID(), group.items[i].itemID) << "file order is lot order";
            EXPECT_EQ(item->ItemName(), group.items[i].itemName);
            EXPECT_TRUE(item->gameObject()->CompareTag("pickableItem"));
            EXPECT_EQ(item->gameObject()->layer(), 9);
            EXPECT_EQ(item->transform()->parent(), lot->transform()) << "items sit directly under the lot";
        }
        // The starting price is asked for without naming a lot, so the range has to be calculated
        // for this lot first.
        ItemsPriceCalculationHandler::CalculateBiddingRange(lot);
        EXPECT_GT(ItemsPriceCalculationHandler::BiddingStartingPrice(), 0.0f);
    }
}

// The drawn model must fill its collider: a model outside the box floats or sinks through
// things, and one much smaller than the box is picked up by thin air.
TEST_F(ItemGroupContentTest, ModelsAreDrawnInsideTheirColliders) {
    for (const ItemGroupDefinition& group : ItemGroupLibrary::Groups()) {
        // Loads the template itself, under the path built from the group's number, and so needs no
        // live lot.
        const GameObject* lotTemplate = Resources::Load("ItemGroupPrefabs/ItemsGroup" + std::to_string(group.number));
        ASSERT_NE(lotTemplate, nullptr);
        for (std::size_t i = 0; i < group.items.size(); ++i) {
            const ItemDefinition& data = group.items[i];
            SCOPED_TRACE(data.itemName);
            // Child i is taken to be item i of the definition, so this depends on the template
            // keeping the file's order.
            const GameObject* item = lotTemplate->transform()->GetChild(static_cast<int>(i))->gameObject();
            auto* main = item->GetComponent<MeshRenderer>();
            ASSERT_NE(main, nullptr) << "the item object draws its main colour itself";
            // The first part of the model gives the main colour. front() needs a non-empty model,
            // which the content rules test checks.
            EXPECT_EQ(main->material()->color(), data.model.front().color);

            // Starts inside out, so the first mesh replaces both corners and the box grows to
            // enclose all of them.
            Vector3 lo(1e9f), hi(-1e9f);
            for (const MeshRenderer* renderer : item->GetComponentsInChildren<MeshRenderer>()) {
                ASSERT_GT(renderer->mesh->triangleCount(), 0);
                // Mesh bounds are used as they are, with no child transform applied, so they must
                // already be in the item's own space to be compared with the collider.
                lo = glm::min(lo, renderer->mesh->boundsMin());
                hi = glm::max(hi, renderer->mesh->boundsMax());
            }
            Vector3 boxLo = data.colliderCenter - data.colliderSize * 0.5f;
            Vector3 boxHi = data.colliderCenter + data.colliderSize * 0.5f;
            for (int axis = 0; axis < 3; ++axis) {
                EXPECT_GE(lo[axis], boxLo[axis] - 0.01f) << "axis " << axis;
                EXPECT_LE(hi[axis], boxHi[axis] + 0.01f) << "axis " << axis;
                // Staying inside is not enough: a collider 1.0 wide needs a model at least 0.8
                // wide, and the same holds on each axis.
                EXPECT_GE(hi[axis] - lo[axis], 0.8f * data.colliderSize[axis]) << "axis " << axis;
            }
        }
    }
}

// Every lot dropped a little above a unit floor lands where it was laid out: no item is thrown
// about by an overlapping neighbour, topples, falls through the floor or keeps rolling.
TEST_F(ItemGroupContentTest, LotsSettleOnTheUnitFloor) {
    auto* floor = GameObject::Create("UnitFloor");
    // The box is 1 thick and centred at -0.5, so its top is at y = 0. At 20 by 20 it reaches far
    // past the unit, so an item pushed sideways still lands on it and is reported as moved.
    floor->transform()->SetPosition({0.0f, -0.5f, 0.0f});
    floor->AddComponent<BoxCollider>()->size = {20.0f, 1.0f, 20.0f};

    for (const ItemGroupDefinition& group : ItemGroupLibrary::Groups()) {
        SCOPED_TRACE(group.file);
        AuctionGroup* lot = ItemFactory::CreateItemGroup("ItemsGroup" + std::to_string(group.number));
        ASSERT_NE(lot, nullptr);
        for (std::size_t i = 0; i < group.items.size(); ++i) {
            auto* body = lot->AuctionItems()[i]->GetComponent<Rigidbody>();
            auto* box = lot->AuctionItems()[i]->GetComponent<BoxCollider>();
            // Both components are read just below and again after the fall, so a missing one ends
            // the test here.
            ASSERT_TRUE(body && box);
            EXPECT_EQ(body->mass, group.items[i].mass);
            EXPECT_EQ(box->size, group.items[i].colliderSize);
        }
        constexpr float kDrop = 0.2f;
        // Lifts the whole lot before any frame runs, so physics starts with every item 0.2 above
        // its place.
        lot->transform()->SetPosition({0.0f, kDrop, 0.0f});
        Seconds(2.0f);
        for (std::size_t i = 0; i < group.items.size(); ++i) {
            const ItemDefinition& data = group.items[i];
            SCOPED_TRACE(data.itemName);
            const AuctionItem* item = lot->AuctionItems()[i];
            // The root stays 0.2 up while the items fall, so a landed item's local height is 0.2
            // below its layout. An item laid out at y = 0 ends at -0.2, and the difference is 0.
            Vector3 moved = item->transform()->localPosition() - (data.position - Vector3(0.0f, kDrop, 0.0f));
            EXPECT_LT(glm::length(moved), 0.1f) << "moved by " << moved.x << ", " << moved.y << ", " << moved.z;
            // An item may be near its place yet still sliding or rolling, so it must also have
            // almost stopped.
            EXPECT_LT(glm::length(item->GetComponent<Rigidbody>()->velocity), 0.05f);
            // The dot product is the cosine of the tilt, so 0.99 allows about 8 degrees.
            EXPECT_GT(glm::dot(item->transform()->up(), Math::Up), 0.99f) << "toppled";
        }
        // Every group lands on the same spot, so this lot has to be gone, and a frame run to free
        // it, before the next one is dropped.
        lot->RemoveItem();
        Frames(1);
    }
}
