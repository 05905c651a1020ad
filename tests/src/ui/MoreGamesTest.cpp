/*
 * Follows a list of games from JSON text to an opened link. MoreGamesFile turns the text into
 * GameInfo records, asking a function passed by the caller whether a picture name is known.
 * MoreGamesHandler then copies an entry template into its holder for each game and opens that
 * game's link on a tap. The parser has two levels of failure: a bad entry costs that entry and a
 * warning, a file of the wrong shape gives an empty list and an error. The panel tests hand their
 * records straight to the handler, so they do not depend on the parser.
 */
#include "src/ui/MoreGamesHandler.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Links.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "src/ui/MoreGamesFile.h"
#include "src/world/MainMenuScenePictures.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace bidtown;
using testing_support::EngineTest;

namespace {

using MoreGamesTest = EngineTest;

// A small picture list for the parser tests, so they do not depend on what the game draws.
// "Spaceship" is unknown because it is neither of these two.
bool KnownPicture(const std::string& sprite) { return sprite == "Kart" || sprite == "Train"; }

std::vector<std::string> Names(const std::vector<GameInfo>& games) {
    std::vector<std::string> names;
    for (const GameInfo& g : games) names.push_back(g.gamesName);
    return names;
}

TEST_F(MoreGamesTest, BadEntriesAreSkippedWithAWarningNamingThemAndTheRestKeptInOrder) {
    // The raw string needs its own delimiter: the script link contains a closing bracket followed
    // by a quote, which would end a plain raw string there.
    const char* text = R"json({"games": [
        {"name": "Good One", "picture": "Kart", "link": "https://one.example.org/"},
        {"name": "Shell Trick", "picture": "Kart", "link": "file:///etc/passwd"},
        {"name": "Script Link", "picture": "Kart", "link": "javascript:alert(1)"},
        {"name": "No Host", "picture": "Kart", "link": "https://"},
        {"name": "Unknown Picture", "picture": "Spaceship", "link": "https://two.example.org/"},
        {"name": "No Picture", "link": "https://three.example.org/"},
        {"picture": "Train", "link": "https://four.example.org/"},
        "just text",
        {"name": "Good Two", "picture": "Train", "link": "http://five.example.org/page?x=1", "year": 2004}
    ]})json";
    const std::vector<GameInfo> games = MoreGamesFile::Parse(text, "more_games.json", &KnownPicture);
    EXPECT_EQ(Names(games), (std::vector<std::string>{"Good One", "Good Two"}));
    // Stops the test before games[1] is read from a list that is too short.
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[1].gamesSprites, "Train");
    EXPECT_EQ(games[1].gamesLinks, "http://five.example.org/page?x=1");

    // Nine entries give eight warnings but lose only seven games. Entry 9 has an unknown field,
    // which is reported while the entry is kept, and entries without a usable name are identified
    // by number alone.
    const char* expected[] = {
        "game entry 2 \"Shell Trick\", field \"link\" is not an http or https link",
        "game entry 3 \"Script Link\", field \"link\" is not an http or https link",
        "game entry 4 \"No Host\", field \"link\" is not an http or https link",
        "game entry 5 \"Unknown Picture\", field \"picture\" names a picture the game does not draw",
        "game entry 6 \"No Picture\", field \"picture\" is missing",
        "game entry 7, field \"name\" is missing",
        "game entry 8 must be an object",
        "game entry 9 \"Good Two\", field \"year\" is not a known field",
    };
    for (const char* line : expected) EXPECT_TRUE(log.Contains(LogLevel::Warning, line)) << line;
    // The exact count catches surplus warnings, for instance a second one for an entry that has
    // already been rejected.
    EXPECT_EQ(log.Count(LogLevel::Warning), 8);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(MoreGamesTest, AFileOfTheWrongShapeGivesNoGamesAndSaysWhy) {
    // The last row has the key "games" twice. Both lists are empty, so the result would be empty
    // even if the text were accepted, and only the logged error shows that the duplicate was
    // refused. The first and last rows ask just for the file name in the message.
    const std::pair<const char*, const char*> rows[] = {
        {"not json", "more_games.json"},
        {R"({"games": {"name": "x"}})", "field \"games\" must be a list"},
        {R"({"list": []})", "field \"games\" is missing"},
        {R"({"games": [], "games": []})", "more_games.json"},
    };
    for (const auto& [text, reason] : rows) {
        log.Clear();
        EXPECT_TRUE(MoreGamesFile::Parse(text, "more_games.json", &KnownPicture).empty()) << text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, reason)) << text;
    }
}

TEST_F(MoreGamesTest, TheShippedListLoadsWholeWithPicturesTheGameDraws) {
    const std::vector<GameInfo> games = MoreGamesFile::Read(MoreGamesFile::DefaultPath(), &MainMenuScenePictures::Has);
    EXPECT_GE(games.size(), 4u);
    // A skipped entry would have left a warning, so a silent log means that the whole list was
    // taken.
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
    for (const GameInfo& g : games) {
        // Stricter than the parser, which also accepts http links: the list that ships has to use
        // https throughout.
        EXPECT_TRUE(g.gamesLinks.starts_with("https://")) << g.gamesName;
        EXPECT_TRUE(Links::IsOpenable(g.gamesLinks)) << g.gamesName;
    }
}

/// A panel with a list holder and an entry template built as the menu builds its own.
class MoreGamesPanelTest : public EngineTest {
protected:
    // Builds a hidden panel and a handler wired to it. The handler's fields are set after
    // AddComponent(), so the entries appear when the caller runs a frame and not on return from
    // here.
    MoreGamesHandler* MakePanel(const std::vector<GameInfo>& games) {
        Transform* canvas = UIBuilder::ScreenCanvas("Canvas")->transform();
        GameObject* panel = UIBuilder::Object(canvas, {.name = "MorePanel", .anchor = Anchor::Stretch, .active = false});
        GameObject* holder = UIBuilder::Object(panel, {.name = "Holder", .size = Vector2(600.0f, 800.0f)});
        holder->AddComponent<VerticalLayoutGroup>();
        if (!entryTemplate) {
            // While this scope lives, new objects go into the template scene, which keeps the
            // template apart from the entries under test. It ends with the block, so the handler
            // below is created in the ordinary scene again.
            Scene::CreationScope templates(SceneManager::TemplateScene());
            Button* entry = UIBuilder::Button(nullptr, {.name = "Entry", .size = Vector2(500.0f, 120.0f), .sprite = "Button"});
            // Picture and label ignore touches, so a tap on top of them reaches the button that
            // carries the click. The tests look up these children by the names "Picture" and
            // "Name".
            UIBuilder::Image(entry, {.name = "Picture", .size = Vector2(100.0f), .raycastTarget = false});
            UIBuilder::Text(entry, {.name = "Name", .raycastTarget = false});
            entryTemplate = entry->gameObject();
        }
        // The handler sits on an object outside the panel. The panel starts inactive, and the
        // handler has to run its start all the same to fill the holder.
        auto* handler = GameObject::Create("Handler")->AddComponent<MoreGamesHandler>();
        handler->moreGamePanel = panel;
        handler->contentHolder = holder->transform();
        handler->moreGameTemplate = entryTemplate.Get();
        handler->_gamesForAndroid = games;
        return handler;
    }

    // Kept by the fixture so that a second MakePanel() call in the same test reuses the template
    // instead of building another.
    Ref<GameObject> entryTemplate;
};

TEST_F(MoreGamesPanelTest, EachGameGetsAnEntryWithItsPictureAndNameThatOpensItsLink) {
    MoreGamesHandler* handler = MakePanel({{"Kart Game", "Kart", "https://kart.example.org/"},
                                           {"Train Game", "Train", "https://train.example.org/"}});
    Frames(1);
    // The entries already exist although the panel has not been opened. Each is named after its
    // game, which is how the taps below find it.
    Transform* holder = handler->contentHolder.Get();
    ASSERT_EQ(holder->childCount(), 2);
    EXPECT_EQ(holder->GetChild(1)->Find("Picture")->gameObject()->GetComponent<Image>()->sprite(), "Train");
    EXPECT_EQ(holder->GetChild(1)->Find("Name")->gameObject()->GetComponent<TextLabel>()->text(), "Train Game");

    EXPECT_FALSE(PointerDriver::Tap("Train Game")) << "the panel starts hidden";
    handler->OpenPanel();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "opening more games Panel", true));
    ASSERT_TRUE(PointerDriver::Tap("Train Game"));
    ASSERT_TRUE(PointerDriver::Tap("Kart Game"));
    // Links are recorded in the order of the taps. Train is tapped first although it is second in
    // the list, so a link tied to the wrong entry would show up here.
    EXPECT_EQ(Links::opened(), (std::vector<std::string>{"https://train.example.org/", "https://kart.example.org/"}));
    handler->ClosePanel();
    EXPECT_FALSE(handler->moreGamePanel->activeSelf());
}

TEST_F(MoreGamesPanelTest, AHolderThatAlreadyHasEntriesIsLeftAsItIs) {
    MoreGamesHandler* first = MakePanel({{"Kart Game", "Kart", "https://kart.example.org/"}});
    Frames(1);
    // Created after the first handler's frame, when the shared holder already has its entry. If
    // the second handler filled it regardless, "Train Game" would be added and the count would be
    // 2.
    auto* second = GameObject::Create("SecondHandler")->AddComponent<MoreGamesHandler>();
    second->contentHolder = first->contentHolder;
    second->moreGameTemplate = first->moreGameTemplate;
    second->_gamesForAndroid = {{"Train Game", "Train", "https://train.example.org/"}};
    Frames(1);
    ASSERT_EQ(first->contentHolder->childCount(), 1);
    EXPECT_EQ(first->contentHolder->GetChild(0)->gameObject()->name(), "Kart Game");
}

}  // namespace
