// Opponent files: bad ones are reported by file and field; the shipped ones make six distinct
// bidders whose templates answer the bid triggers and carry their label.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/TextLabel.h"
#include "src/auction/OpponentFile.h"
#include "src/auction/OpponentLibrary.h"
#include "src/auction/OpponentModelBuilder.h"
#include "src/auction/OpponentsData.h"
#include "support/EngineTest.h"

using namespace bidtown;
using namespace engine;
using nlohmann::json;
using testing_support::EngineTest;
namespace fs = std::filesystem;

namespace {

// Tests that write files get a scratch folder; the others work on the shipped opponents and never
// create one.
class OpponentLibraryTest : public EngineTest {
protected:
    // Registration is shared by the whole process, so the shipped opponents are put back even
    // after a test that registered none. This runs after the test body has returned, so a
    // decorator still installed then would be called with its captured locals gone.
    void TearDown() override {
        if (!folder.empty()) fs::remove_all(folder);
        // Later tests expect the real opponents.
        OpponentLibrary::RegisterAll();
        EngineTest::TearDown();
    }

    // The first call creates the scratch folder under a random name, and later calls in the same
    // test add to it. Writing a name again replaces that file.
    void Write(const std::string& name, const std::string& text) {
        if (folder.empty()) {
            folder = fs::temp_directory_path() / ("bidtown-opponents-" + std::to_string(std::random_device{}()));
            fs::create_directories(folder);
        }
        std::ofstream(folder / name, std::ios::trunc) << text;
    }

    // Empty until the first Write, so a test must call Write before it builds paths from this.
    fs::path folder;
};

/// An opponent with every field set; rows of the table below break one thing in it.
json GoodOpponent() {
    // The two triggers listed are the ones a file must include, so dropping either makes the file
    // invalid.
    return json::parse(R"({
      "bidderName": "Test Bidder", "bidderRemark": "Hello", "isMaleBidder": true,
      "body": {"height": 1.8, "build": 1.0, "skin": "#E0AC69"},
      "hair": {"style": "short", "color": "#222222"},
      "clothes": {"top": "#AA0000", "bottom": "#0000AA", "shoes": "#111111", "hat": "#333333", "glasses": true},
      "triggers": ["HandRaise 0", "HandPointing 0"]
    })");
}

// Two tables are run. The first changes fields of a parsed document and the second feeds raw text.
// In both, Parse must return nothing and log an error that holds the expected message.
TEST_F(OpponentLibraryTest, ABadFileIsReportedByFileAndFieldAndGivesNoOpponent) {
    struct Row {
        const char* name;
        std::function<void(json&)> change;
        const char* message;
    };
    // Most rows break one rule by removing a field, giving it the wrong type or using a value
    // outside the allowed set. The height of 3.5, for example, is a proper number but lies outside
    // 1.4 to 2.1.
    const Row rows[] = {
        {"missing name", [](json& j) { j.erase("bidderName"); }, "Bad.json: field \"bidderName\" is missing"},
        {"missing voice flag", [](json& j) { j.erase("isMaleBidder"); }, "Bad.json: field \"isMaleBidder\" is missing"},
        {"voice flag as text", [](json& j) { j["isMaleBidder"] = "yes"; }, "field \"isMaleBidder\" must be true or false"},
        {"name as number", [](json& j) { j["bidderName"] = 5; }, "field \"bidderName\" must be text"},
        {"body as list", [](json& j) { j["body"] = json::array(); }, "field \"body\" must be an object"},
        {"height as text", [](json& j) { j["body"]["height"] = "tall"; }, "field \"body.height\" must be a number"},
        {"height out of range", [](json& j) { j["body"]["height"] = 3.5; }, "field \"body.height\" must be from 1.4 to 2.1"},
        {"missing skin", [](json& j) { j["body"].erase("skin"); }, "field \"body.skin\" is missing"},
        {"colour not hex", [](json& j) { j["clothes"]["top"] = "red"; }, "field \"clothes.top\" must be a colour"},
        {"colour as number", [](json& j) { j["clothes"]["hat"] = 7; }, "field \"clothes.hat\" must be a colour"},
        {"unknown hair style", [](json& j) { j["hair"]["style"] = "mohawk"; }, "\"mohawk\" is not one of"},
        {"unknown trigger", [](json& j) { j["triggers"].push_back("Wave 0"); },
         "field \"triggers\" \"Wave 0\" is not a trigger an opponent can play"},
        {"missing trigger", [](json& j) { j["triggers"] = {"HandRaise 0"}; },
         "field \"triggers\" must include \"HandPointing 0\""},
        {"trigger twice", [](json& j) { j["triggers"].push_back("HandRaise 0"); }, "\"HandRaise 0\" is listed twice"},
        {"triggers as text", [](json& j) { j["triggers"] = "HandRaise 0"; }, "field \"triggers\" must be a list"},
    };
    for (const Row& row : rows) {
        json j = GoodOpponent();
        row.change(j);
        // Cleared for each row, so that an error from an earlier one cannot pass for this one's.
        log.Clear();
        EXPECT_FALSE(OpponentFile::Parse(j.dump(), "Bad.json")) << row.name;
        EXPECT_TRUE(log.Contains(LogLevel::Error, row.message)) << row.name << ": wanted an error holding " << row.message;
    }

    // Text no change of a parsed document can give: each is refused with where it went wrong.
    const std::string good = GoodOpponent().dump();
    // 300 nested lists, which is past the limit of 256 levels. The brackets are balanced, so depth
    // is the only thing wrong with them.
    const std::string deep = std::string(300, '[') + std::string(300, ']');
    const std::pair<std::string, const char*> texts[] = {
        {"{ not json", "Bad.json: is not valid JSON"},
        {"", "Bad.json: is not valid JSON"},
        {"[1, 2]", "Bad.json: field \"bidderName\" cannot be read: the file must hold one JSON object"},
        {"{\"bidderName\": \"\\ud800\"}", "Bad.json: field \"bidderName\" is not valid JSON"},
        // Refused even in a field nobody reads.
        {"{\"note\": 1e999, " + good.substr(1), "Bad.json: field \"note\" holds a number beyond the range of numbers"},
        {"{\"bidderName\": \"Other\", " + good.substr(1), "Bad.json: field \"bidderName\" appears twice in one object"},
        {"{\"body\": {\"height\": 1.8, \"height\": 1.9}, " + good.substr(1),
         "Bad.json: field \"body.height\" appears twice in one object"},
        {"{\"note\": " + deep + ", " + good.substr(1), "nests lists and objects deeper than 256 levels"},
    };
    for (const auto& [text, message] : texts) {
        log.Clear();
        // The label is cut to 60 characters, since the nested text alone has 600 brackets.
        EXPECT_FALSE(OpponentFile::Parse(text, "Bad.json")) << text.substr(0, 60);
        EXPECT_TRUE(log.Contains(LogLevel::Error, message)) << text.substr(0, 60) << ": wanted an error holding " << message;
    }
}

// What stands in place of an opponent file gets its real reason; only an absent file is "not found".
TEST_F(OpponentLibraryTest, EachUnreadableFileGetsItsOwnReason) {
    // This also creates the folder that the next lines build on, so it has to come first. It is
    // the one good file that RegisterAll counts below.
    Write("A.json", GoodOpponent().dump());
    fs::create_directory(folder / "B.json");
    // With no writer, a plain open of a FIFO for reading would block, so it must be recognised by
    // its type before it is opened.
    ASSERT_EQ(::mkfifo((folder / "C.json").c_str(), 0644), 0);
    EXPECT_EQ(OpponentLibrary::RegisterAll(folder), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "B.json: could not be read from " + (folder / "B.json").string() +
                                                  ": it is a folder, not a file", true));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "C.json: could not be read from " + (folder / "C.json").string() +
                                                  ": it is a FIFO, not a file", true));
    // Must stay ahead of the D.json read, which logs "not found" on purpose.
    EXPECT_FALSE(log.Contains("not found"));
    log.Clear();
    EXPECT_FALSE(OpponentFile::Read(folder / "D.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "D.json: opponent file not found at " + (folder / "D.json").string(), true));
}

TEST_F(OpponentLibraryTest, AGoodFileReadsWholeAndUnknownFieldsOnlyWarn) {
    json j = GoodOpponent();
    // An extra top-level key next to otherwise good data; it must be reported as a warning while
    // the opponent is still accepted.
    j["colour"] = "#FFFFFF";
    auto o = OpponentFile::Parse(j.dump(), "Opponent9.json");
    ASSERT_TRUE(o);
    // The ID is the file name without its extension, not a field of the file.
    EXPECT_EQ(o->id, "Opponent9");
    EXPECT_EQ(o->bidderName, "Test Bidder");
    EXPECT_TRUE(o->isMaleBidder);
    EXPECT_FLOAT_EQ(o->height, 1.8f);
    EXPECT_TRUE(o->hasHat);
    EXPECT_TRUE(o->glasses);
    // The top is #AA0000, so red is 0xAA = 170 out of 255, about 0.67.
    EXPECT_FLOAT_EQ(o->top.x, 170.0f / 255.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Opponent9.json: field \"colour\" is not a known field"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Of three files in the folder just one becomes a template: B.json lacks its triggers and
// notes.txt is not an opponent file. The template's path is the file's ID behind
// "OpponentPrefabs/".
TEST_F(OpponentLibraryTest, OnlyTheGoodFilesOfAFolderBecomeTemplates) {
    Write("A.json", GoodOpponent().dump());
    json bad = GoodOpponent();
    bad.erase("triggers");
    Write("B.json", bad.dump());
    Write("notes.txt", "not an opponent");
    EXPECT_EQ(OpponentLibrary::RegisterAll(folder), 1);
    EXPECT_EQ(OpponentLibrary::TemplatePaths(), std::vector<std::string>{"OpponentPrefabs/A"});
    EXPECT_NE(Resources::Load("OpponentPrefabs/A"), nullptr);
    EXPECT_EQ(Resources::Load("OpponentPrefabs/B"), nullptr);
    // An opponent of an earlier registration does not outlive its file.
    EXPECT_EQ(OpponentLibrary::RegisterAll(folder / "missing"), 0);
    // Registering from a folder that does not exist yields 0 and still clears what was registered
    // before, so the old template can no longer be loaded.
    EXPECT_EQ(Resources::Load("OpponentPrefabs/A"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot read the folder"));
}

TEST_F(OpponentLibraryTest, TheShippedOpponentsAreSixDistinctBiddersOfBothVoices) {
    ASSERT_EQ(OpponentLibrary::RegisterAll(), 6);
    // Not even a warning is allowed, so an unknown field in a shipped file fails here although the
    // file would load.
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
    int men = 0, women = 0;
    // Sets drop duplicates, so a size of six after six insertions proves that no two bidders share
    // the value.
    std::set<std::string> names;
    std::set<std::tuple<float, float, float>> tops;
    std::set<std::pair<float, float>> bodies;
    for (const OpponentDefinition& o : OpponentLibrary::Opponents()) {
        (o.isMaleBidder ? men : women) += 1;
        names.insert(o.bidderName);
        tops.insert({o.top.x, o.top.y, o.top.z});
        // Height and build are compared as a pair: two bidders may have the same height as long as
        // their builds differ.
        bodies.insert({o.height, o.build});
    }
    EXPECT_GE(men, 2);
    EXPECT_GE(women, 2);
    EXPECT_EQ(names.size(), 6u);
    EXPECT_EQ(tops.size(), 6u) << "every bidder wears a top of its own colour";
    EXPECT_EQ(bodies.size(), 6u) << "every bidder has a body of its own";
}

// Each shipped template is copied into the scene and both gestures are played on the copy by
// advancing its animator by hand. Hand positions relative to the arm show what moved.
TEST_F(OpponentLibraryTest, EveryTemplateRaisesAndPointsItsHandAndCarriesAHiddenLabelOverItsHead) {
    ASSERT_EQ(OpponentLibrary::RegisterAll(), 6);
    std::set<std::string> avatars;
    for (GameObject* t : OpponentLibrary::Templates()) {
        SCOPED_TRACE(t->name());
        auto* data = t->GetComponent<OpponentsData>();
        ASSERT_NE(data, nullptr);
        EXPECT_FALSE(data->bidderName.empty());
        EXPECT_TRUE(SpriteLibrary::SizeOf(data->bidderAvatarSprite)) << "the avatar picture is asked for";
        avatars.insert(data->bidderAvatarSprite);

        // A copy in the scene moves its own arm: the hand goes above the shoulder.
        GameObject* bidder = Instantiate(t);
        auto* animator = bidder->GetComponent<Animator>();
        ASSERT_NE(animator, nullptr);
        ASSERT_TRUE(animator->HasTrigger(OpponentFile::kHandRaise));
        ASSERT_TRUE(animator->HasTrigger(OpponentFile::kHandPointing));
        // Looked up under the copy, not the template, so the test fails if the copy's animator
        // still drives the template's parts.
        GameObject* arm = bidder->transform()->Find("Model/RightArm")->gameObject();
        GameObject* hand = arm->transform()->Find(OpponentModelBuilder::kRightHand)->gameObject();
        // The arm object's own position serves as the shoulder, and the hand is a child that
        // swings around it. At rest the hand hangs below this height.
        const float shoulder = arm->transform()->position().y;
        EXPECT_LT(hand->transform()->position().y, shoulder);
        animator->SetTrigger(OpponentFile::kHandRaise);
        // Half a second in, the arm must be well up: more than 0.2 above the shoulder.
        animator->Advance(0.5f);
        EXPECT_GT(hand->transform()->position().y, shoulder + 0.2f);
        EXPECT_GT(hand->transform()->position().x, arm->transform()->position().x) << "raised to its own side";
        // 3.5 seconds after the trigger the gesture must be over. Waiting for that also lets the
        // pointing gesture below start from the rest pose.
        animator->Advance(3.0f);
        EXPECT_LT(hand->transform()->position().y, shoulder) << "the arm comes back down";

        animator->SetTrigger(OpponentFile::kHandPointing);
        animator->Advance(0.5f);
        EXPECT_GT(hand->transform()->position().z, arm->transform()->position().z + 0.2f) << "points ahead (+Z)";

        Transform* label = bidder->transform()->Find(OpponentModelBuilder::kLabelCanvas);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->gameObject()->GetComponent<Canvas>()->renderMode(), Canvas::RenderMode::World);
        // The label is part of every template but starts fully transparent, so it stays unseen
        // until its alpha is raised.
        EXPECT_FLOAT_EQ(label->gameObject()->GetComponent<PanelGroup>()->alpha(), 0.0f);
        float top = 0.0f;
        // Takes the highest position among the rendered parts. These are the parts' origins, not
        // the upper edges of their meshes.
        for (MeshRenderer* r : bidder->GetComponentsInChildren<MeshRenderer>()) top = std::max(top, r->transform()->position().y);
        EXPECT_GT(label->position().y, top) << "the label floats above the head";
        // The amount text is a child of the label image, so it is found by a path through the
        // image.
        EXPECT_NE(label->Find(std::string(OpponentModelBuilder::kLabelImage) + "/" + OpponentModelBuilder::kLabelAmount),
                  nullptr);
        Destroy(bidder);
    }
    // Six templates with six different avatar sprites, so no two bidders share a picture.
    EXPECT_EQ(avatars.size(), 6u);
}

// The decorator is added before registration, and Templates() is called for its effect alone, so
// that the templates exist by the time the calls are counted. Each of the six must be passed in
// once, together with the definition read from its own file.
TEST_F(OpponentLibraryTest, DecoratorsSeeEveryTemplateWithItsFile) {
    std::vector<std::pair<std::string, bool>> seen;
    OpponentLibrary::AddDecorator([&](GameObject& go, const OpponentDefinition& o) { seen.push_back({go.name(), o.isMaleBidder}); });
    OpponentLibrary::RegisterAll();
    OpponentLibrary::Templates();
    // The decorator writes to the local vector by reference, and TearDown registers the opponents
    // again after that vector is gone. It is removed before the ASSERT, which would leave the
    // function early on failure.
    OpponentLibrary::ClearDecorators();
    ASSERT_EQ(seen.size(), 6u);
    // Templates are decorated in file order, so the first entry is Opponent1, who is not male, and
    // the next one is.
    EXPECT_EQ(seen[0].first, "Opponent1");
    EXPECT_FALSE(seen[0].second);
    EXPECT_TRUE(seen[1].second);
}

}  // namespace
