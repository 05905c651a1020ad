/*
 * Checks how ItemFactory turns a registered template into a live lot and how the lot removes its
 * items. RegisterTestGroup() registers a template whose shape tells traversal orders apart and
 * counts how often it is built. The tests create lots by group name, read the list through
 * Names(), and hold Ref handles to see which objects are destroyed. Templates must be registered
 * before the factory is asked for them, except where a missing one is the point.
 */
#include "src/auction/ItemFactory.h"

#include <string>

#include "LotFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "src/auction/AuctionGroup.h"
#include "src/auction/Item.h"
#include "support/EngineTest.h"

using namespace bidtown;
using namespace engine;
using testing_support::AddTemplateItem;
using testing_support::EngineTest;

namespace {

/// A template "ItemGroupPrefabs/<name>": items A, B at the top, C inside a crate child (so tree
/// order differs from breadth order), D inside an inactive child, E last. Counts its builds.
void RegisterTestGroup(const std::string& name, int* builds) {
    // The builder runs later, when the template is loaded, so it holds its own copy of the name.
    // The counter is held by pointer and must outlive every build.
    Resources::Register("ItemGroupPrefabs/" + name, [name, builds] {
        ++*builds;
        auto* root = GameObject::Create(name);
        root->AddComponent<AuctionGroup>();
        root->transform()->SetLocalPosition({1, 2, 3});
        Item* a = AddTemplateItem(root->transform(), "A", 50, 11);
        a->_category = ItemCategory::Tools;
        a->_rarity = ItemRarity::Rare;
        a->_itemSprite = "items/a";
        a->_rarityHeaderSprite = "rarity/rare";
        a->_isItemSold = true;  // must not reach the live item
        // C hangs one level deeper but comes before B among the root's children, so a depth-first
        // walk gives A, C, B, E and a breadth-first one A, B, E, C.
        auto* crate = GameObject::Create("Crate", root->transform());
        AddTemplateItem(crate->transform(), "C", 20, 13);
        AddTemplateItem(root->transform(), "B", 30, 12);
        auto* hidden = GameObject::Create("Hidden", root->transform());
        // Only the parent is switched off. D itself is not, so skipping it depends on looking at
        // the parents as well.
        hidden->SetActive(false);
        AddTemplateItem(hidden->transform(), "D", 40, 14);
        AddTemplateItem(root->transform(), "E", 60, 15);
        return root;
    });
}

std::string Names(const AuctionGroup* lot) {
    std::string names;
    // An empty entry prints as a dash, so an item destroyed but left in the list would show in the
    // comparison.
    for (const auto& item : lot->AuctionItems()) names += item ? item->ItemName() : "-";
    return names;
}

}  // namespace

TEST_F(EngineTest, LotListsActiveItemsInTreeOrderWithPublishedData) {
    int builds = 0;
    RegisterTestGroup("OrderGroup", &builds);
    AuctionGroup* lot = ItemFactory::CreateItemGroup("OrderGroup");
    ASSERT_NE(lot, nullptr);

    EXPECT_EQ(Names(lot), "ACBE") << "depth-first, inactive subtree skipped";
    EXPECT_EQ(lot->transform()->parent(), nullptr);
    // The root's own placement comes over from the template, although the lot has no parent.
    EXPECT_EQ(lot->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_TRUE(lot->gameObject()->scene()->IsLive());

    const AuctionItem* a = lot->AuctionItems()[0];
    EXPECT_EQ(a->BaseMarketPrice(), 50);
    EXPECT_EQ(a->Category(), ItemCategory::Tools);
    EXPECT_EQ(a->Rarity(), ItemRarity::Rare);
    EXPECT_EQ(a->ItemSprite(), "items/a");
    EXPECT_EQ(a->RarityHeaderSprite(), "rarity/rare");
    EXPECT_EQ(a->ItemID(), 11);
    EXPECT_FALSE(a->IsItemSold()) << "the template's sold flag is not copied";
    EXPECT_EQ(a->ItemSellingPrice(), 0.0f) << "a fresh lot is unvalued";
}

TEST_F(EngineTest, SameGroupTwiceGivesIndependentLotsFromOneLoad) {
    int builds = 0;
    RegisterTestGroup("TwiceGroup", &builds);
    AuctionGroup* first = ItemFactory::CreateItemGroup("TwiceGroup");
    AuctionGroup* second = ItemFactory::CreateItemGroup("TwiceGroup");
    ASSERT_TRUE(first && second);
    // Both lots come from a single build of the template, so the second call reuses the loaded
    // one.
    EXPECT_EQ(builds, 1);
    EXPECT_NE(first->gameObject(), second->gameObject());

    // Changes and then removes the first lot; anything shared between the copies would show up in
    // the second.
    first->AuctionItems()[0]->SetIsItemSold(true);
    first->RemoveItem();
    EXPECT_EQ(Names(second), "ACBE");
    EXPECT_FALSE(second->AuctionItems()[0]->IsItemSold());
}

TEST_F(EngineTest, MissingTemplateLogsAndCachesNothing) {
    EXPECT_EQ(ItemFactory::CreateItemGroup("ItemsGroup11"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Prefab not found at ItemGroupPrefabs/ItemsGroup11", true));

    // Nothing was remembered for the path: once a template exists it is found.
    int builds = 0;
    // Uses the same name that just failed, so a remembered miss would make the next call return
    // null again.
    RegisterTestGroup("ItemsGroup11", &builds);
    EXPECT_NE(ItemFactory::CreateItemGroup("ItemsGroup11"), nullptr);
}

TEST_F(EngineTest, TemplateWithoutGroupComponentGivesNoLot) {
    Resources::Register("ItemGroupPrefabs/Bare", [] { return GameObject::Create("Bare"); });
    EXPECT_EQ(ItemFactory::CreateItemGroup("Bare"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "has no AuctionGroup"));
    // The copy carries the "(Clone)" suffix, so this looks for a leftover copy and not for the
    // template.
    EXPECT_EQ(GameObject::Find("Bare(Clone)"), nullptr) << "the half-built copy is removed";
}

TEST_F(EngineTest, RemovingOneItemDestroysItsObjectOnly) {
    int builds = 0;
    RegisterTestGroup("RemoveOne", &builds);
    AuctionGroup* lot = ItemFactory::CreateItemGroup("RemoveOne");
    AuctionGroup* other = ItemFactory::CreateItemGroup("RemoveOne");
    // Index 2 of A, C, B, E is B. A Ref is held because it tests false once its object is
    // destroyed, which a raw pointer could not show.
    Ref<GameObject> b = lot->AuctionItems()[2]->gameObject();

    lot->RemoveItem(lot->AuctionItems()[2]);
    EXPECT_EQ(Names(lot), "ACE");
    // Checked without running a frame: the handle must be empty as soon as the removal returns.
    EXPECT_FALSE(b);
    EXPECT_FALSE(lot->gameObject()->IsDestroyed());

    // An item of another lot: this list is untouched, that object still goes.
    Ref<GameObject> foreign = other->AuctionItems()[0]->gameObject();
    lot->RemoveItem(other->AuctionItems()[0]);
    EXPECT_EQ(Names(lot), "ACE");
    EXPECT_FALSE(foreign);
}

TEST_F(EngineTest, RemovingTheLotDestroysItsRootAndEmptiesTheList) {
    int builds = 0;
    RegisterTestGroup("RemoveAll", &builds);
    AuctionGroup* lot = ItemFactory::CreateItemGroup("RemoveAll");
    Ref<GameObject> root = lot->gameObject();
    // Root and component are tracked separately, so both handles have to go empty.
    Ref<AuctionGroup> group = lot;

    // With the first item sold, the list starts with the crated item; the whole lot still goes.
    lot->RemoveItem(lot->AuctionItems()[0]);
    // With A gone, the first item is C, whose parent is the crate. Destroying just that parent
    // would leave the root alive.
    lot->RemoveItem();
    EXPECT_FALSE(root);
    EXPECT_FALSE(group);
    Frames(1);  // freed at the end of the frame without trouble

    // A lot with nothing left goes too.
    AuctionGroup* empty = testing_support::MakeLot({});
    // Taken before the removal, because the lot pointer must not be used after it. There is no
    // first item here to find the root through.
    Ref<GameObject> emptyRoot = empty->gameObject();
    empty->RemoveItem();
    EXPECT_FALSE(emptyRoot);
}
