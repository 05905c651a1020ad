/*
 * Runs one table of panels and cash amounts through the area choice, which has to answer with a
 * card's number or with nothing.
 */
#include <gtest/gtest.h>

#include "src/bot/AreaChoice.h"

using bidtown::AreaCard;
using bidtown::AreaChoice;

TEST(AreaChoiceTest, PicksTheDearestOpenAreaThatLeavesMoneyToBid) {
    const AreaCard one{0, 100, true}, two{1, 250, true}, three{2, 500, true};
    const AreaCard twoLocked{1, std::nullopt, false}, threeLocked{2, std::nullopt, false};
    // Its fee is known and affordable, so only the false flag can rule it out.
    const AreaCard oneChosen{0, 100, false};
    struct Row {
        const char* name;
        std::vector<AreaCard> cards;
        int cash;
        std::optional<int> chosen;
    };
    // At 2500 the 500 fee leaves exactly 2000 and passes; at 2000 it leaves 1500 and fails, yet
    // 250 passes leaving 1750, so the reserve is not one flat sum.
    const Row rows[] = {
        {"only the first open", {one, twoLocked, threeLocked}, 5000, 0},
        {"all open, rich", {one, two, three}, 5000, 2},
        {"all open, the dearest would leave too little", {one, two, three}, 2000, 1},
        {"none leaves the reserve: the cheapest affordable", {one, two, three}, 300, 0},
        {"exactly the reserve after the fee", {one, two, three}, 2500, 2},
        {"cannot pay even the cheapest", {one, two, three}, 99, std::nullopt},
        {"a card that cannot be pressed is not chosen", {oneChosen, twoLocked, threeLocked}, 5000, std::nullopt},
        {"nothing on the panel", {}, 5000, std::nullopt},
    };
    for (const Row& row : rows) EXPECT_EQ(AreaChoice::Choose(row.cards, row.cash), row.chosen) << row.name;
}
