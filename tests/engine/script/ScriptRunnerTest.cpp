/*
 * Runs short scripts against a freshly loaded RenderTest scene and judges each run from three
 * sides: the runner's failure and summary, the state of the objects it touched, and the log lines
 * that a press of the bid button leaves. Text goes through the parser, then the name check, then
 * the runner, and some tests stop after the check to show that nothing has run yet. Table tests
 * load the scene again for each row, so one row's changes do not reach the next. The last two
 * tests replace the finished script with a step source, which the runner asks for more steps while
 * the game goes on.
 */
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "support/EngineTest.h"
#include "support/HudElement.h"
#include "support/ScriptRun.h"

#include "engine/core/GameObject.h"
#include "engine/core/Places.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/File.h"
#include "engine/platform/Random.h"
#include "engine/script/ScriptParser.h"
#include "engine/script/ScriptRunner.h"
#include "engine/script/ScriptStepSource.h"
#include "engine/script/StateReader.h"
#include "engine/time/Time.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchZone.h"
#include "engine/ui/VirtualJoystick.h"
#include "src/world/BuildList.h"

using namespace engine;
using testing_support::HudElement;

namespace {

/// The render test scene, loaded by name as `bidtown --scene RenderTest` does, and
/// scripts run on it headless.
class ScriptRunnerTest : public testing_support::EngineTest {
protected:
    // The build list has to be registered before the load, because the scene is asked for by name.
    // Table tests call this again for each row, which also starts the frame count afresh: one row
    // below expects frame 600 after 10 s although the row before it has already run for half a
    // second.
    void SetUp() override {
        EngineTest::SetUp();
        bidtown::BuildList::Register();
        SceneManager::LoadScene("RenderTest");
    }

    /// Parses, checks and runs `text` to its end.
    static std::unique_ptr<ScriptRunner> Run(const std::string& text) {
        auto runner = testing_support::RunScript(text);
        // Checks that the run ended, not that it passed, so tests of failing scripts can use this
        // helper too.
        EXPECT_TRUE(runner->finished());
        return runner;
    }

    static Transform* Hud() { return GameObject::Find("HUD")->transform(); }
    // Counts the log lines whose whole message is "Bid pressed"; each comparison adds 0 or 1. The
    // count covers everything since the log was last cleared.
    int BidPresses() const {
        int n = 0;
        for (const auto& line : log.Lines()) n += line.message == "Bid pressed";
        return n;
    }
    // A run that passed has no failure to read, so that is tested first. The result is only used
    // as the message of a failed expectation.
    static std::string FailureOf(const ScriptRunner& r) { return r.failure() ? r.failure()->seen : "(passed)"; }
};

// The log is checked in the step right after the tap, so the press must be complete by the time
// the tap counts as done. Expect steps count as done steps too, which makes three.
TEST_F(ScriptRunnerTest, ATapPressesItsButton) {
    auto run = Run("expect visible BidButton\ntap BidButton\nexpect log contains \"Bid pressed\"\n");
    EXPECT_TRUE(run->passed()) << FailureOf(*run);
    EXPECT_EQ(BidPresses(), 1);
    EXPECT_EQ(run->Summary()["stepsDone"], 3);
}

// Each row spoils the tap in a different way. The reason must be the one given in the row, and the
// button must not have been pressed.
TEST_F(ScriptRunnerTest, ATapIsRefusedSayingWhatHidesCoversOrDisablesTheControl) {
    struct Row {
        const char* name;
        // Runs on the fresh scene, before the script starts.
        std::function<void()> setUp;
        // A fragment to be found anywhere in the failure's text, so the wording around it may
        // change.
        const char* seen;
    };
    const Row rows[] = {
        {"hidden", [] { GameObject::Find("InfoPanel")->SetActive(false); }, "'HUD/InfoPanel' above it is inactive"},
        {"covered",
         [] {
             auto* overlay = GameObject::Create("Overlay", nullptr, std::make_unique<RectTransform>());
             // Sorting order 5 is meant to lift this canvas over the HUD. The button stays active
             // and interactable, so the curtain in front of it is the only reason to refuse the
             // tap.
             overlay->AddComponent<Canvas>()->SetSortingOrder(5);
             HudElement("Curtain", overlay->transform(), {0, 0}, {1920, 1080});
         },
         "covered by 'Overlay/Curtain'"},
        {"faded out", [] { GameObject::Find("InfoPanel")->GetComponent<PanelGroup>()->SetAlpha(0.0f); },
         "panel group 'HUD/InfoPanel' has alpha 0"},
        {"group off", [] { GameObject::Find("InfoPanel")->GetComponent<PanelGroup>()->SetInteractable(false); },
         "panel group 'HUD/InfoPanel' is not interactable"},
        {"button off", [] { GameObject::Find("BidButton")->GetComponent<Button>()->SetInteractable(false); },
         "its button is not interactable"},
        {"ambiguous", [] { HudElement("BidButton", Hud(), {0, 0}, {10, 10}); },
         "'BidButton' is ambiguous; it could be HUD/InfoPanel/BidButton, HUD/BidButton (write a path)"},
    };
    for (const Row& row : rows) {
        SetUp();
        row.setUp();
        auto run = Run("frames 1\ntap BidButton\nframes 1\n");
        // Stops the test here when there is no failure, because the lines below dereference it.
        ASSERT_TRUE(run->failure()) << row.name;
        EXPECT_EQ(run->failure()->line, 2) << row.name;
        EXPECT_NE(run->failure()->seen.find(row.seen), std::string::npos) << row.name << " saw: " << run->failure()->seen;
        EXPECT_EQ(BidPresses(), 0) << row.name;
        // The next row starts with an empty log, so its count of presses is its own.
        log.Clear();
    }
}

// Finger 1 holds the stick for 1 s while the look drags for 0.5 s. The two overlap only if a step
// given to a numbered finger lets the script go on at once.
TEST_F(ScriptRunnerTest, TwoFingersWorkAtOnce) {
    // The scene has no walking controls; give it a stick at the lower left and a look zone on
    // the right half, as the town has.
    GameObject* container = HudElement("Joystick", Hud(), {-660, -240}, {200, 200});
    auto* stick = container->AddComponent<VirtualJoystick>();
    // The cast relies on HudElement giving its object a RectTransform.
    stick->containerRect = static_cast<RectTransform*>(container->transform());
    GameObject* zoneObject = HudElement("TouchZoneLook", Hud(), {480, -300}, {900, 400});
    // Alpha 0 keeps the zone out of sight, yet it still has to take the drag.
    zoneObject->GetComponent<Image>()->SetColor({1, 1, 1, 0});
    auto* zone = zoneObject->AddComponent<TouchZone>();
    Vector2 push{0.0f}, looked{0.0f};
    int bothAtOnce = 0;
    stick->joystickOutputEvent.AddListener([&](Vector2 p) { push = p; });
    // Sums the drag and counts the calls in which the look moved while the stick was pushed almost
    // fully up. The limit of 0.99 leaves room for rounding.
    zone->touchZoneOutputEvent.AddListener([&](Vector2 d) {
        looked += d;
        if (d != Vector2(0.0f) && push.y > 0.99f) ++bothAtOnce;
    });

    // The look ends at about 0.5 s, so a time below 0.9 proves that the script did not wait for
    // the stick's full second before its last step.
    auto run = Run("finger 1 stick 0 1 1\nlook 120 -30 0.5\nexpect state time < 0.9\n");
    EXPECT_TRUE(run->passed()) << FailureOf(*run);
    EXPECT_GT(bothAtOnce, 10) << "the look dragged while the stick was pushed";
    // However the drag is split over the frames, its parts must add up to the 120 and -30 pixels
    // asked for.
    EXPECT_NEAR(looked.x, 120.0f, 1e-3f);
    EXPECT_NEAR(looked.y, -30.0f, 1e-3f);
    // The script waited for the stick's finger before it ended, and let go of it.
    EXPECT_EQ(push, Vector2(0.0f));
    EXPECT_GE(run->Summary()["gameSeconds"].get<double>(), 1.0);
    EXPECT_FALSE(stick->activePointer());
}

// The hold takes 0.5 s on finger 2, and the steps after it run meanwhile: the state is read,
// another button is tapped, and then the script waits for the hold to end.
TEST_F(ScriptRunnerTest, HoldKeepsTheButtonDownWhileAnotherFingerTaps) {
    GameObject* gas = HudElement("GasBtn", Hud(), {600, -400}, {160, 160});
    auto* gasButton = gas->AddComponent<Button>();
    int gasPresses = 0;
    gasButton->onPress.AddListener([&] { ++gasPresses; });
    // A reader the script polls shows whether the button is down.
    StateReader::Add("test.gasHeld", [&] { return nlohmann::json(gasButton->isPressed()); });
    auto run = Run(
        "finger 2 hold GasBtn 0.5\n"
        "expect state test.gasHeld == true\n"
        "tap BidButton\n"
        "until state test.gasHeld == false 2\n"
        "key Up 0.25\n");
    // The reader captures this test's local pointer by reference, so it must be gone before the
    // test returns.
    StateReader::Remove("test.gasHeld");
    EXPECT_TRUE(run->passed()) << FailureOf(*run);
    EXPECT_EQ(BidPresses(), 1);
    EXPECT_EQ(gasPresses, 2) << "the hold and the Up key, which presses the gas";
    EXPECT_FALSE(gasButton->isPressed());
    // 0.5 s until the hold ends plus 0.25 s for the key gives 0.75 s; the tap and the checks fall
    // inside the hold and add nothing of note.
    EXPECT_NEAR(run->Summary()["realSeconds"].get<double>(), 0.75, 0.05);
}

TEST_F(ScriptRunnerTest, AFailedStepGivesItsLineWhatItSawAndTheLastLogLines) {
    auto run = Run(
        "# bid, then look for a sale\n"
        "tap BidButton\n"
        "\n"
        "expect text BidText == \"SELL\"\n"
        "tap BidButton\n");
    ASSERT_TRUE(run->failure());
    const ScriptFailure& f = *run->failure();
    EXPECT_EQ(f.line, 4);
    EXPECT_EQ(f.step, "expect text BidText == \"SELL\"");
    EXPECT_EQ(f.seen, "the text of 'HUD/InfoPanel/BidButton/BidText' is \"BID\"");
    EXPECT_EQ(f.lastLog, std::vector<std::string>{"Bid pressed"});
    // Searching backwards from position 0 can only match at the very start, so this tests that the
    // description begins with that text.
    EXPECT_EQ(f.Describe().rfind("script line 4: expect text BidText == \"SELL\"\n  saw: ", 0), 0u) << f.Describe();
    EXPECT_EQ(BidPresses(), 1) << "nothing runs after the failure";
    EXPECT_EQ(run->Summary()["result"], "failed");
}

// These scripts pass the name check and fail while running. The key row shows the difference: the
// control behind a key is looked for only when the key is pressed, whereas a control named in a
// step is checked beforehand.
TEST_F(ScriptRunnerTest, FailedStepsSayWhatTheySaw) {
    struct Row {
        const char* script;
        const char* seen;
    };
    // Time runs at 60 frames a second here, so the default timeout of 10 s ends at frame 600. A
    // failed sum is reported with its result: with timeScale at 1, 3 - 1 gives the 2 in the
    // message. For "or", both halves are told, since both had to fail.
    const Row rows[] = {
        {"until hidden BidButton 0.5", "'HUD/InfoPanel/BidButton' is visible, still after 0.5 s"},
        {"until state frame > 100000", "state frame is 600, still after 10 s (the default timeout)"},
        {"expect scene == RenderTest and state timeScale != 1", "state timeScale is 1"},
        {"expect visible Timer and text TimerText contains \"9\"", "the text of 'HUD/InfoPanel/Timer/TimerText' is \"8\""},
        {"expect state scene >= 2", "(it is not a number, so it has no order)"},
        {"expect state timeScale == 3 - state timeScale", "state timeScale is 1, the sum 2"},
        {"expect state timeScale == 1 + state player.position", "(state player.position is null, which does not add up)"},
        {"expect log contains \"Sold\" or not visible BidButton",
         "no log line contains \"Sold\"; 'HUD/InfoPanel/BidButton' is visible"},
        {"key E", "the key presses 'InteractBtn', but no control 'InteractBtn' in the scene"},
        {"release", "finger 0 is not down"},
        {"release BidButton", "no finger holds 'HUD/InfoPanel/BidButton'"},
        {"look 10 0", "no look zone on screen"},
        {"stick 1 0 1", "no joystick on screen"},
    };
    for (const Row& row : rows) {
        SetUp();
        auto run = Run(row.script);
        ASSERT_TRUE(run->failure()) << row.script;
        EXPECT_NE(run->failure()->seen.find(row.seen), std::string::npos) << row.script << " saw: " << run->failure()->seen;
    }
}

TEST_F(ScriptRunnerTest, AnUnknownNameIsRefusedBeforeAnythingRuns) {
    struct Row {
        const char* line;
        const char* problem;
    };
    const Row rows[] = {
        {"tap NoSuchBtn", "no control 'NoSuchBtn' in scene RenderTest"},
        {"expect visible InfoPanel/NoSuchBtn", "no control 'InfoPanel/NoSuchBtn'"},
        {"warp Nowhere", "no place 'Nowhere' in scene RenderTest (places: none)"},
        {"until state cash >= 5 1", "no state value 'cash'"},
        {"expect state frame > 1 - state cash", "no state value 'cash'"},
        {"until scene == Moon 1", "no scene 'Moon' in the build list"},
    };
    for (const Row& row : rows) {
        Script script;
        ScriptError error;
        // Parsing accepts these lines because their grammar is right; names are compared with the
        // scene only in Check.
        ASSERT_TRUE(ScriptParser::Parse(std::string("tap BidButton\n") + row.line + "\n", script, error));
        // The script is moved into the runner, so the local one is not used again. It is declared
        // inside the loop to be new for each row.
        ScriptRunner runner(std::move(script));
        ASSERT_FALSE(runner.Check(error)) << row.line;
        EXPECT_EQ(error.line, 2);
        EXPECT_NE(error.message.find(row.problem), std::string::npos) << row.line << " gave: " << error.message;
        EXPECT_EQ(BidPresses(), 0);
    }
    // What a control's panel makes at run time comes from templates, so those names count.
    Script script;
    ScriptError error;
    // Only the check is made here, so the one-second wait never starts.
    ASSERT_TRUE(ScriptParser::Parse("until visible Stand 1\n", script, error));
    EXPECT_TRUE(ScriptRunner(std::move(script)).Check(error)) << error.Describe();
}

/// Shows a popup on frame 5, relabels it on frame 8 and makes a second one on frame 12, as a
/// game's panels come and go while a script waits on them.
class PopupDirector : public Component {
public:
    // Set by the test before the run; Update uses it without a null test.
    GameObject* popup = nullptr;
    // Compares for equality, so each change happens on one frame only and the script can name the
    // exact frame on which it should be noticed.
    void Update() override {
        const int frame = Time::frameCount();
        if (frame == 5) popup->SetActive(true);
        // The script waits for plain "Sold", so the text condition has to read the label without
        // its tags.
        if (frame == 8) popup->GetComponentInChildren<TextLabel>()->SetText("<b>Sold</b>");
        if (frame == 12) {
            // Same name and same parent as the first popup, so both have the path HUD/Popup and no
            // longer path can tell them apart.
            auto* copy = GameObject::Create("Popup", popup->transform()->parent(), std::make_unique<RectTransform>());
            copy->AddComponent<Image>();
        }
    }
};

TEST_F(ScriptRunnerTest, ConditionsFollowControlsThatComeAndGo) {
    GameObject* popup = HudElement("Popup", Hud(), {0, 0}, {400, 200});
    GameObject::Create("Label", popup->transform(), std::make_unique<RectTransform>())->AddComponent<TextLabel>()->SetText("Open");
    popup->SetActive(false);
    // The director sits on an object of its own, which stays active while the popup is switched
    // off.
    GameObject::Create("Director")->AddComponent<PopupDirector>()->popup = popup;
    auto run = Run(
        "expect hidden Popup\n"
        "until visible Popup 1\n"
        "expect state frame == 5 and text Popup/Label == \"Open\"\n"
        "until text Popup/Label == \"Sold\" 1\n"
        "expect state frame == 8\n"
        "frames 5\n"
        "expect visible Popup\n");
    ASSERT_TRUE(run->failure());
    EXPECT_EQ(run->failure()->line, 7);
    EXPECT_NE(run->failure()->seen.find("'Popup' is ambiguous; it could be HUD/Popup, HUD/Popup"), std::string::npos)
        << run->failure()->seen;
}

// From the origin, PawnShop at (10, 0, 20) is about 22.4 m away, so "not near 5" holds until the
// warp. Afterwards the walker must stand within 1 cm of the place.
TEST_F(ScriptRunnerTest, WarpPutsThePlayerAtAPlaceAndTheSummarySaysSo) {
    GameObject::Create("Walker")->SetTag("Player");
    Places::Add("PawnShop", {10.0f, 0.0f, 20.0f}, {0.0f, 90.0f, 0.0f});
    Places::Add("Unit", GameObject::Find("UnitWall")->transform());
    auto run = Run(
        "expect state player.inVehicle == false\n"
        "expect not near PawnShop 5\n"
        "warp PawnShop\n"
        "expect near PawnShop 0.01 and not near Unit 10\n"
        "warp Unit\n"
        "expect near Unit 0.01\n");
    EXPECT_TRUE(run->passed()) << FailureOf(*run);
    EXPECT_TRUE(run->Summary()["warped"].get<bool>());
    EXPECT_TRUE(log.Contains("warped the player to PawnShop"));
    // PawnShop would leave the walker at a yaw of 90; a final yaw of 0 shows that the second warp
    // turned it as well as moved it.
    EXPECT_NEAR(GameObject::Find("Walker")->transform()->eulerAngles().y, 0.0f, 1e-3f);
}

TEST_F(ScriptRunnerTest, ADumpHoldsTheEngineValues) {
    const std::string file = dataDir + "/dump.json";
    // After 30 frames the sum is 31 - 1 = 30, which equals the frame, and the time is 30 / 60 =
    // 0.5 s, which is less than 30.
    auto run = Run("frames 30\nexpect state frame == 31 - state timeScale and state time < state frame\ndump " + file + "\n");
    // A failed run may have written no dump, so the test stops here before reading the file.
    ASSERT_TRUE(run->passed()) << FailureOf(*run);
    std::string text;
    ASSERT_TRUE(File::ReadAllText(file, text));
    const auto dump = nlohmann::json::parse(text);
    EXPECT_EQ(dump["scene"], "RenderTest");
    EXPECT_EQ(dump["frame"], 30);
    EXPECT_EQ(dump["time"], 0.5);
    EXPECT_EQ(dump["timeScale"], 1.0);
    EXPECT_EQ(dump["ui"]["canvases"], nlohmann::json::array({"HUD"}));
    EXPECT_EQ(dump["ui"]["panels"], nlohmann::json::array({"InfoPanel"}));
}

TEST_F(ScriptRunnerTest, TheSameScriptAndSeedGiveTheSameDump) {
    // The scene's particles draw from the random generator every frame; the probe reads where
    // its sequence has got to.
    auto dumpWith = [&](std::uint64_t seed) {
        SetUp();
        // Seeded after the scene is loaded, so numbers drawn during the load cannot shift the
        // sequence.
        Random::InitState(seed);
        // Each read draws a number itself, so the value in the dump depends on the seed and on how
        // many draws came before it.
        StateReader::Add("test.random", [] { return nlohmann::json(Random::NextUInt()); });
        const std::string file = dataDir + "/dump.json";
        auto run = Run("tap BidButton\nwait 2\ndump " + file + "\n");
        StateReader::Remove("test.random");
        std::string text;
        // A fatal assertion cannot be used in a lambda that returns a value, so a missing file is
        // reported here and an empty text is returned.
        EXPECT_TRUE(File::ReadAllText(file, text));
        return text;
    };
    const std::string first = dumpWith(42);
    EXPECT_EQ(dumpWith(42), first);
    // Without this, two equal dumps would prove little, as the probe might give the same value for
    // every seed.
    EXPECT_NE(dumpWith(43), first) << "the probe does not follow the seed";
}

}  // namespace

namespace {

/// Gives the runner one batch of script lines per ask (an empty batch lets a frame pass), and
/// records the frame of each ask and what the game showed then.
class BatchSource : public ScriptStepSource {
public:
    explicit BatchSource(std::vector<std::string> batches) : batches_(std::move(batches)) {}
    // Notes the frame and calls the hook before it hands out the batch, so both show the game as
    // the earlier batches left it. The caller must not ask again once Finished is true, because
    // the batch is taken by index without a range check.
    void NextSteps(std::vector<ScriptStep>& steps) override {
        askedAtFrame.push_back(Time::frameCount());
        if (onAsk) onAsk();
        const std::string text = batches_[asks_++];
        Script script;
        ScriptError error;
        EXPECT_TRUE(ScriptParser::Parse(text, script, error)) << error.Describe();
        // Appends to the caller's list and leaves what is already in it.
        for (ScriptStep& s : script.steps) steps.push_back(std::move(s));
    }
    // Becomes true as soon as the last batch is handed out, before its steps have run.
    bool Finished() const override { return asks_ >= batches_.size(); }

    std::vector<int> askedAtFrame;
    // Optional; when empty it is skipped.
    std::function<void()> onAsk;

private:
    std::vector<std::string> batches_;
    std::size_t asks_ = 0;
};

}  // namespace

// The five asks see 0, 1, 1, 1, 1 presses: the tap is done before the second ask, and the hold has
// not yet been released at the fifth.
TEST_F(ScriptRunnerTest, ASourcesStepsRunAsItMakesThemAndItSeesTheGameAfterEach) {
    BatchSource source({"tap BidButton", "", "", "finger 1 hold BidButton 0.5", "frames 2"});
    std::vector<int> pressesSeen;
    source.onAsk = [&] { pressesSeen.push_back(BidPresses()); };
    ScriptRunner runner(source);
    runner.RunHeadless();

    EXPECT_TRUE(runner.passed()) << FailureOf(runner);
    EXPECT_EQ(pressesSeen, (std::vector<int>{0, 1, 1, 1, 1})) << "each ask comes after the last batch ran";
    ASSERT_EQ(source.askedAtFrame.size(), 5u);
    // An empty batch lets a frame pass before the next ask; steps that take no time do not.
    EXPECT_EQ(source.askedAtFrame[1], source.askedAtFrame[0]);
    EXPECT_EQ(source.askedAtFrame[2], source.askedAtFrame[1] + 1);
    EXPECT_EQ(source.askedAtFrame[3], source.askedAtFrame[2] + 1);
    // The held finger works on while the source is asked again; the run waits for it to lift,
    // and its release over the button is the second press.
    EXPECT_EQ(source.askedAtFrame[4], source.askedAtFrame[3]);
    // The last batch takes just two frames, about 0.03 s, so it is the hold that stretches the run
    // to half a second.
    EXPECT_GE(runner.Summary()["gameSeconds"].get<double>(), 0.5);
    EXPECT_EQ(BidPresses(), 2);
    // Tap, hold and frames make three steps; the two empty batches add none.
    EXPECT_EQ(runner.Summary()["steps"], 3);
    EXPECT_EQ(runner.Summary()["stepsDone"], 3);
}

TEST_F(ScriptRunnerTest, AFailedStepOfASourceEndsTheRunWithoutAskingAgain) {
    BatchSource source({"frames 1", "expect text TimerText == \"never\"", "tap BidButton"});
    ScriptRunner runner(source);
    runner.RunHeadless();
    ASSERT_TRUE(runner.failure());
    EXPECT_EQ(runner.failure()->step, "expect text TimerText == \"never\"");
    // The first ask gives the frame step and the second the failing one; the third batch, with the
    // tap, is never fetched.
    EXPECT_EQ(source.askedAtFrame.size(), 2u);
    EXPECT_EQ(BidPresses(), 0);
}
