#include <gtest/gtest.h>

#include <optional>

#include "src/bot/BotView.h"

using bidtown::BotView;

TEST(BotViewTest, AWholeAmountReadsDigitForDigitPastWhatAFloatHolds) {
    struct Row {
        const char* text;
        std::optional<long long> whole;
    };
    const Row rows[] = {
        {"16777217", 16777217},  // 2^24 + 1: a float reads 16777216
        {"$2,147,483,647", 2147483647},
        {"1250.75", 1250},  // cents are not part of the whole
        {"Cash: $1,250.50 left", 1250},
        {"-40", -40},
        {"Locked", std::nullopt},
        {"", std::nullopt},
        {"99999999999999999999999", std::nullopt},  // no amount the game shows
    };
    for (const Row& row : rows) EXPECT_EQ(BotView::WholeIn(row.text), row.whole) << row.text;
}
