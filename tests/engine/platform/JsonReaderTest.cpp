/*
 * Feeds JSON texts to a JsonReader and checks both the values it gives and the wording of the
 * problems it reports. Parse refuses a bad text as a whole; once it succeeds, values reached from
 * Root are checked as they are asked for, and a failure is recorded in the reader with its place
 * in the document. A new reader per text keeps one case's problems out of the next.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/platform/JsonReader.h"

using namespace engine;

namespace {

/// `n` empty objects, comma-separated.
std::string Values(std::size_t n) {
    std::string text;
    for (std::size_t i = 0; i < n; ++i) text += i ? ",{}" : "{}";
    return text;
}

}  // namespace

// Text from outside is refused with the file and the field where it went wrong, never thrown.
TEST(JsonReader, RefusesWhatCannotBeTrustedNamingTheField) {
    struct Case {
        const char* what;
        std::string text;
        const char* expected;
    };
    // Entries are named from 1, so the object at index 1 of "items" is entry 2. Both number cases
    // spell 1e400, beyond the double maximum of about 1.8e308, once with an exponent and once as
    // 401 digits.
    const Case cases[] = {
        {"number past the double range in an unknown field", R"({"items": [1, {"junk": 1e400}]})",
         R"(T.json: items entry 2, field "junk" holds a number beyond the range of numbers)"},
        {"integer digits past the double range", "{\"a\": {\"b\": 1" + std::string(400, '0') + "}}",
         R"(T.json: field "a.b" holds a number beyond the range of numbers)"},
        {"repeated key", R"({"list": [], "x": {"y": 1, "y": 2}})", R"(T.json: field "x.y" appears twice in one object)"},
        {"repeated key at the top", R"({"list": [1], "list": []})", R"(T.json: field "list" appears twice)"},
        {"cut short", R"({"a": [1, 2)", R"(T.json: a entry 3 is not valid JSON (parse error at line 1)"},
        {"bad UTF-8", "{\"a\": \"\xff\"}", R"(T.json: field "a" is not valid JSON)"},
        {"trailing text", "{} {}", "T.json: is not valid JSON"},
        {"empty", "", "T.json: is not valid JSON"},
        {"nested past the limit", std::string(300, '[') + std::string(300, ']'), "nests lists and objects deeper than 256"},
        // 16 MB of empty objects once took over half a gigabyte to hold.
        {"more values than the limit", "[" + Values(JsonReader::kMaxValues) + "]", "holds more than 500000 values"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JsonReader reader("T.json");
        EXPECT_FALSE(reader.Parse(c.text));
        EXPECT_FALSE(reader.ok());
        // Searched as a substring, so a row may give only the telling part and leave out the
        // parser's own details.
        EXPECT_NE(reader.FirstError().find(c.expected), std::string::npos) << reader.FirstError();
        EXPECT_FALSE(reader.Root()) << "nothing of a refused text is kept";
    }
    JsonReader deep("T.json");
    EXPECT_TRUE(deep.Parse(std::string(256, '[') + std::string(256, ']'))) << "the limit itself is allowed";
    JsonReader many("T.json");
    // Containers count too: the list plus 499999 objects is exactly 500000, while the refused case
    // above makes 500001.
    EXPECT_TRUE(many.Parse("[" + Values(JsonReader::kMaxValues - 1) + "]")) << "the list and its entries at the limit";
}

// Whole numbers as any JSON writer may give them; fractions, text and out-of-range refused.
TEST(JsonReader, WholeNumbersAcceptWholeValuedFractionsOnly) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> expected;
        const char* error;
    };
    // 18446744073709551615 is the unsigned 64-bit maximum and turns into -1 if cast to signed
    // before the range check, which would let it through. 2147483647.0 is exact in a double, but a
    // float would round it up out of range.
    const Case cases[] = {
        {"3", 3, nullptr},
        {"3.0", 3, nullptr},
        {"-2147483648", -2147483648LL, nullptr},
        {"2147483647.0", 2147483647, nullptr},
        {"-0.0", 0, nullptr},
        {"3e2", 300, nullptr},
        {"3.5", std::nullopt, "must be a whole number"},
        {"2147483648", std::nullopt, "must be a whole number from -2147483648 to 2147483647"},
        {"2147483648.0", std::nullopt, "must be a whole number from -2147483648 to 2147483647"},
        {"-2147483649", std::nullopt, "must be a whole number from -2147483648 to 2147483647"},
        {"18446744073709551615", std::nullopt, "must be a whole number from -2147483648 to 2147483647"},
        {"1e300", std::nullopt, "must be a whole number from -2147483648 to 2147483647"},
        {"\"3\"", std::nullopt, "must be a whole number"},
        {"true", std::nullopt, "must be a whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        JsonReader reader("T.json");
        // Each text is valid JSON, so Parse must accept it; the refusal comes later, from Whole.
        ASSERT_TRUE(reader.Parse(std::string("{\"n\": ") + c.text + "}"));
        EXPECT_EQ(reader.Root().Member("n").Whole(INT32_MIN, INT32_MAX), c.expected);
        if (c.error) {
            EXPECT_NE(reader.FirstError().find(std::string("T.json: field \"n\" ") + c.error), std::string::npos)
                << reader.FirstError();
        } else {
            EXPECT_TRUE(reader.ok()) << reader.FirstError();
        }
    }
}

TEST(JsonReader, PlacesNameListEntriesAndMembersBelowThem) {
    JsonReader reader("T.json");
    ASSERT_TRUE(reader.Parse(R"({"list": [{}, {"body": {"mass": "x"}}], "extra": 1})"));
    JsonValue root = reader.Root();
    // Problems are kept in the order of the calls that found them, which the indexes below rely
    // on. An unknown field is only a warning, so its error flag is false.
    root.WarnUnknown({"list"});
    root.Member("list").Element(1).Member("body").Member("mass").Float();
    // The given label replaces the default "list entry 1"; the entry is {}, so "name" is missing.
    root.Member("list").Element(0, "item 1 (Crate)").Required("name");
    ASSERT_EQ(reader.problems().size(), 3u);
    EXPECT_FALSE(reader.problems()[0].error);
    EXPECT_EQ(reader.problems()[0].text, R"(T.json: field "extra" is not a known field and is ignored)");
    EXPECT_EQ(reader.problems()[1].text, R"(T.json: list entry 2, field "body.mass" must be a number)");
    EXPECT_EQ(reader.problems()[2].text, R"(T.json: item 1 (Crate), field "name" is missing)");
}
