/*
 * Tests the reader of the instruction texts, first on the game's own content file, then on small
 * faulty JSON strings. Log captures catch the reported problems, and the sizes of the lists show
 * what was kept.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Log.h"
#include "src/tutorial/InstructionTextsFile.h"

using namespace bidtown;

namespace {

// Builds a JSON list by repeating one raw entry: Texts(2) gives ["Do it.","Do it."], and an entry
// of 3 without quotes gives numbers.
std::string Texts(int count, const std::string& entry = "\"Do it.\"") {
    std::string list = "[";
    for (int i = 0; i < count; ++i) list += (i ? "," : "") + entry;
    return list + "]";
}

TEST(InstructionTextsFileTest, TheGamesFileHasEveryTextAndBothPictures) {
    engine::LogCapture log;
    const InstructionTexts texts = InstructionTextsFile::Read(InstructionTextsFile::DefaultPath());
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "instructions.json")) << "the content file reads cleanly";
    ASSERT_GE(texts.tutorial.size(), InstructionTextsFile::kTutorialCount);
    ASSERT_GE(texts.general.size(), InstructionTextsFile::kGeneralCount);
    // The text lists may be longer than required, but the number of pictures must match.
    ASSERT_EQ(texts.destinationPictures.size(), InstructionTextsFile::kPictureCount);
    for (const std::string& text : texts.general) EXPECT_FALSE(text.empty());
    for (const std::string& text : texts.tutorial) EXPECT_FALSE(text.empty());
}

TEST(InstructionTextsFileTest, BadFilesAreReportedAndKeepTheIndexes) {
    struct Row {
        const char* name;
        std::string text;
        std::size_t tutorial, general;
        const char* problem;
    };
    const std::string pictures = R"("destinationPictures": ["Gavel", "Cash"])";
    const Row rows[] = {
        {"not JSON", "{", 0, 0, "t.json"},
        {"not an object", "[]", 0, 0, "t.json"},
        {"a short general list", "{\"tutorial\": " + Texts(16) + ", \"general\": " + Texts(9) + ", " + pictures + "}", 16, 9,
         "needs 10 entries, has 9"},
        {"a number among the texts", "{\"tutorial\": " + Texts(16, "3") + ", \"general\": " + Texts(10) + ", " + pictures + "}",
         16, 10, "must be text"},
        {"no tutorial list", "{\"general\": " + Texts(10) + ", " + pictures + "}", 0, 10, "is missing"},
    };
    for (const Row& row : rows) {
        // A fresh capture for each row keeps an earlier row's message from satisfying this one.
        engine::LogCapture log;
        const InstructionTexts texts = InstructionTextsFile::Parse(row.text, "t.json");
        // Sixteen numbers in place of texts still give sixteen entries, so a bad entry does not
        // shift the indexes of others.
        EXPECT_EQ(texts.tutorial.size(), row.tutorial) << row.name;
        EXPECT_EQ(texts.general.size(), row.general) << row.name;
        EXPECT_TRUE(log.Contains(row.problem)) << row.name;
    }
}

}  // namespace
