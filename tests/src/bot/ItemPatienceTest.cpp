#include <gtest/gtest.h>

#include "src/bot/ItemPatience.h"

using bidtown::ItemPatience;

TEST(ItemPatienceTest, AnItemRunsOutOfTimeHoweverTheBotTurnsBetweenItems) {
    // Looks a tenth of a second apart; the bot goes for A and B in stretches of `stretch`
    // looks, A first (1 is a switch every look, as between two items about as near).
    for (const int stretch : {1, 3, 600}) {
        ItemPatience patience;
        patience.Reset(0.0);
        double now = 0.0;
        bool leftA = false;
        bool leftB = false;
        for (int look = 0; look < 4000 && !(leftA && leftB); ++look) {
            now += 0.1;
            patience.Look(now);
            const bool a = (look / stretch) % 2 == 0;
            if (a ? leftA : leftB) continue;
            (a ? leftA : leftB) = patience.GoFor(a ? 1u : 2u);
        }
        EXPECT_TRUE(leftA && leftB) << "switching every " << stretch << " looks";
        // Each had its own 90 s, not the other's: neither is left before both have had theirs.
        EXPECT_GT(now, 2 * ItemPatience::kLeaveAfter) << "switching every " << stretch << " looks";
        EXPECT_LT(now, 2 * ItemPatience::kLeaveAfter + 0.1 * stretch + 1.0) << "switching every " << stretch << " looks";
    }
}

TEST(ItemPatienceTest, TheTimeGoesToTheItemGoneForAndANewLotStartsAfresh) {
    ItemPatience patience;
    patience.Reset(10.0);
    patience.Look(20.0);
    EXPECT_EQ(patience.Spent(), 0.0);  // nothing gone for yet
    EXPECT_FALSE(patience.GoFor(7));
    patience.Look(100.0);
    EXPECT_DOUBLE_EQ(patience.Spent(), 80.0);
    patience.Look(111.0);
    EXPECT_TRUE(patience.GoFor(7));
    patience.Reset(200.0);
    EXPECT_FALSE(patience.Current());
    EXPECT_FALSE(patience.GoFor(7));
}
