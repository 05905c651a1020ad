/*
 * Checks that float text written by NumberText reads back to the same bits, and pins down how
 * parsing and rounding treat edge cases. The first two tests run Format and TryParse as a pair,
 * over a table and then over seeded random floats; the last two take TryParse and the rounding
 * functions alone. Expected texts are exact, so even a changed exponent width fails here.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "engine/platform/NumberText.h"

using engine::NumberText;

// Size alone does not decide between plain and exponent form: 12345678 stays plain, while the
// smaller 1e7 becomes 1E+07.
TEST(NumberTextTest, FormatsInShortestGeneralForm) {
    struct Row {
        float value;
        const char* text;
    };
    const Row rows[] = {
        {150.0f, "150"},       {162.5f, "162.5"},       {1050.0f, "1050"},          {0.1f, "0.1"},
        {-2.75f, "-2.75"},     {0.0f, "0"},             {-0.0f, "-0"},              {1e8f, "1E+08"},
        {1e7f, "1E+07"},       {1234567.0f, "1234567"}, {12345678.0f, "12345678"},  {123456792.0f, "1.2345679E+08"},
        {0.0001f, "0.0001"},   {0.00001f, "1E-05"},     {0.00012345f, "0.00012345"}, {1.5e-5f, "1.5E-05"},
        {3.4028235e38f, "3.4028235E+38"},               {1e-45f, "1E-45"},          {16777216.0f, "16777216"},
        {std::numeric_limits<float>::infinity(), "Infinity"}, {-std::numeric_limits<float>::infinity(), "-Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(NumberText::Format(row.value), row.text);
        float back = 0.0f;
        ASSERT_TRUE(NumberText::TryParse(row.text, back)) << row.text;
        // NaN never equals itself, so it needs its own check. The rest compare bits because ==
        // would take -0 for 0.
        if (std::isnan(row.value)) EXPECT_TRUE(std::isnan(back));
        else EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(row.value)) << row.text;
    }
}

TEST(NumberTextTest, MillionRandomFloatsReadBackExactly) {
    // The fixed seed makes a failing value come up again on the next run.
    std::mt19937 rng(20240301);
    std::uniform_int_distribution<std::uint32_t> bits;
    std::uniform_real_distribution<float> money(0.0f, 100000.0f);
    int failures = 0;
    for (int i = 0; i < 1000000 && failures < 5; ++i) {
        // Half over every bit pattern, half over the range bids and prices live in.
        float v = i % 2 ? std::bit_cast<float>(bits(rng)) : money(rng);
        // The text NaN carries no payload bits, so those patterns cannot round trip. Infinities
        // stay in the check.
        if (std::isnan(v)) continue;
        std::string text = NumberText::Format(v);
        float back = 0.0f;
        if (!NumberText::TryParse(text, back) || std::bit_cast<std::uint32_t>(back) != std::bit_cast<std::uint32_t>(v)) {
            ADD_FAILURE() << "bits " << std::bit_cast<std::uint32_t>(v) << " gave '" << text << "'";
            ++failures;
        }
    }
}

TEST(NumberTextTest, ParsingRefusesWhatIsNotANumber) {
    // The 7 is a marker: a refused parse must leave the caller's variable untouched.
    float v = 7.0f;
    // 1e39 is above the largest float, about 3.4e38, and is refused instead of becoming infinity.
    // The short forms inf and nan are refused although Infinity and NaN are read.
    for (const char* bad : {"", " ", "abc", "12abc", "1,5", "inf", "nan", "0x10", "1e39", "--1", "+-1", "1 2"}) {
        EXPECT_FALSE(NumberText::TryParse(bad, v)) << "'" << bad << "'";
        EXPECT_EQ(v, 7.0f);
    }
    struct Row {
        const char* text;
        float value;
    };
    for (const Row& row : {Row{" 42 ", 42.0f}, Row{"+3.5", 3.5f}, Row{".5", 0.5f}, Row{"3e2", 300.0f}, Row{"1E+08", 1e8f}}) {
        ASSERT_TRUE(NumberText::TryParse(row.text, v)) << row.text;
        EXPECT_EQ(v, row.value) << row.text;
    }
}

TEST(NumberTextTest, RoundsHalfToEven) {
    struct Row {
        float value;
        int digits;
        float expected;
    };
    // Ties are judged on the decimal value, not the stored binary one: 2.345f is held slightly
    // above 2.345, yet gives 2.34, because 234.5 goes to the even 234.
    const Row rows[] = {
        {12.5f, 0, 12.0f},  {13.5f, 0, 14.0f},   {0.5f, 0, 0.0f},    {1.5f, 0, 2.0f},     {-2.5f, 0, -2.0f},
        {-3.5f, 0, -4.0f},  {2.4f, 0, 2.0f},     {2.6f, 0, 3.0f},    {12.51f, 0, 13.0f},  {9.5f, 0, 10.0f},
        {99.95f, 1, 100.0f}, {2.345f, 2, 2.34f}, {2.355f, 2, 2.36f}, {1.005f, 2, 1.0f},   {162.5f, 3, 162.5f},
        {0.0004f, 3, 0.0f}, {1e8f, 0, 1e8f},     {0.25f, 1, 0.2f},   {0.35f, 1, 0.4f},
    };
    for (const Row& row : rows) EXPECT_EQ(NumberText::Round(row.value, row.digits), row.expected) << row.value << " at " << row.digits;
    EXPECT_EQ(NumberText::RoundToInt(12.5f), 12);
    EXPECT_EQ(NumberText::RoundToInt(-0.5f), 0);
    // Values beyond the int range stop at its end, and NaN becomes 0.
    EXPECT_EQ(NumberText::RoundToInt(3e9f), INT32_MAX);
    EXPECT_EQ(NumberText::RoundToInt(NAN), 0);
}
