/*
 * Follows the player's XP from the store, through the level manager, to the hub's labels and bar.
 * A win is played by raising onAuctionEnded, which changes XP and level at once; the bar follows
 * only when onXpViewUpdated is raised. The tests check both halves apart, then what a stored XP
 * shows at start-up, and last that a destroyed manager has let go of the events.
 */
#include "src/game/PlayerLevelManager.h"
#include "src/game/PrefManager.h"
#include "support/ProgressTest.h"

using namespace bidtown;
using namespace engine;
using testing_support::ProgressTest;

namespace {

class PlayerLevelManagerTest : public ProgressTest {
protected:
    // The stored XP and the hub have to be in place before the manager is added and stepped, since
    // the labels are read straight after this frame. Each call replaces hub.
    PlayerLevelManager* Start(int storedXp) {
        PrefManager::SetPlayerCurrentXP(storedXp);
        hub = MakeHub();
        auto* levels = GameObject::Create("Levels")->AddComponent<PlayerLevelManager>();
        Frames(1);
        return levels;
    }
    std::string Bar() const { return hub->xpAmountTxt->text(); }
    float Fill() const { return hub->xpBarFiller->fillAmount(); }
    std::string Level() const { return hub->playerLevelNumberTxt->text(); }

    UIManager* hub = nullptr;
};

}  // namespace

TEST_F(PlayerLevelManagerTest, WinsFromZeroClimbTheLevelTableAndFreezeAtTheLast) {
    PlayerLevelManager* levels = Start(0);
    EXPECT_EQ(Level(), "1");
    EXPECT_EQ(Bar(), "0 / 20");
    EXPECT_EQ(Fill(), 0.0f);

    struct Row { int xp; int level; int next; };
    // Each row gives the XP that gains a level, the level shown there and the next threshold: at
    // 20 XP the player is level 2 and heads for 80. The last row names its own 640 as next,
    // because the table ends there.
    const Row table[] = {{20, 2, 80}, {80, 3, 200}, {200, 4, 380}, {380, 5, 640}, {640, 6, 640}};
    for (const Row& row : table) {
        // Win auctions until just short of the threshold: no level is gained on the way.
        while (levels->CurrentXp() + 10 < row.xp) {
            // Between the rows for 20 and 80 this runs five times, taking XP from 20 to 70; the
            // win after the loop is the one that lands on 80.
            PlayerLevelManager::onAuctionEnded.Raise(10);
            ASSERT_FALSE(levels->HasPlayerLeveledUp()) << "at " << levels->CurrentXp();
        }
        std::string barBefore = Bar();
        // Emptied before the deciding win, so the messages found below cannot stem from an earlier
        // row.
        log.Clear();
        PlayerLevelManager::onAuctionEnded.Raise(10);
        EXPECT_EQ(levels->CurrentXp(), row.xp);
        EXPECT_EQ(PrefManager::PlayerCurrentXP(), row.xp);
        EXPECT_TRUE(levels->HasPlayerLeveledUp()) << row.xp;
        EXPECT_TRUE(log.Contains(LogLevel::Info, "playerIsLevelUp", true)) << row.xp;
        EXPECT_EQ(Level(), std::to_string(row.level));
        EXPECT_EQ(hub->levelUpPanelLvlNumTxt->text(), std::to_string(row.level));
        EXPECT_EQ(levels->requiredTotalXpforNextlevel, row.next);
        if (row.xp < 640) {
            EXPECT_TRUE(log.Contains(LogLevel::Info, "threshold: " + std::to_string(row.next), true));
        }
        EXPECT_EQ(Bar(), barBefore) << "the bar waits for the fly-up";

        PlayerLevelManager::onXpViewUpdated.Raise();
        EXPECT_EQ(Bar(), std::to_string(row.xp) + " / " + std::to_string(row.next));
        EXPECT_FLOAT_EQ(Fill(), static_cast<float>(row.xp) / static_cast<float>(row.next));
        // The flag is lowered by hand; the next row's loop asserts that it is false after each
        // small win.
        levels->SetHasPlayerLeveledUp(false);
    }

    EXPECT_TRUE(levels->maxLevelReached);
    // One more win at the cap must change neither the manager's XP nor the stored one.
    PlayerLevelManager::onAuctionEnded.Raise(10);
    EXPECT_EQ(levels->CurrentXp(), 640);
    EXPECT_EQ(PrefManager::PlayerCurrentXP(), 640);
    EXPECT_FALSE(levels->HasPlayerLeveledUp());
}

TEST_F(PlayerLevelManagerTest, TheLevelStartsAtOneEachSceneWhateverTheStoredXp) {
    struct Case { int stored; const char* level; bool leveledUp; const char* bar; float fill; bool max; };
    // A stored 20 sits on the first threshold and counts as a level gained at start. 150 lies
    // between 80 and 200, so the level stays 1 and the bar fills to 150 / 200 = 0.75. From 640 up
    // the maximum is flagged instead, and the bar shows the XP over itself.
    const Case cases[] = {
        {20, "2", true, "20 / 80", 0.25f, false},
        {150, "1", false, "150 / 200", 0.75f, false},
        {640, "1", false, "640 / 640", 1.0f, true},
        {700, "1", false, "700 / 700", 1.0f, true},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        PlayerLevelManager* levels = Start(c.stored);
        EXPECT_EQ(Level(), c.level) << c.stored;
        EXPECT_EQ(levels->HasPlayerLeveledUp(), c.leveledUp) << c.stored;
        EXPECT_EQ(Bar(), c.bar) << c.stored;
        EXPECT_FLOAT_EQ(Fill(), c.fill) << c.stored;
        EXPECT_EQ(levels->maxLevelReached, c.max) << c.stored;
    }

    // From 150 the next win that reaches 200 shows level 2.
    Engine::Reset();
    PlayerLevelManager* levels = Start(150);
    // 150 + 5 * 10 = 200. The climb from zero shows level 4 at this XP, but here the label counts
    // up from the 1 it started the scene with.
    for (int i = 0; i < 5; ++i) PlayerLevelManager::onAuctionEnded.Raise(10);
    EXPECT_EQ(Level(), "2");
    EXPECT_EQ(levels->requiredTotalXpforNextlevel, 380);
}

TEST_F(PlayerLevelManagerTest, ADestroyedManagerNoLongerListens) {
    PlayerLevelManager* levels = Start(0);
    // The events belong to the class and outlive any one manager, so a listener left behind would
    // still be called by the raises below.
    Destroy(levels->gameObject());
    PlayerLevelManager::onAuctionEnded.Raise(10);
    PlayerLevelManager::onXpViewUpdated.Raise();
    EXPECT_EQ(PrefManager::PlayerCurrentXP(), 0);
    EXPECT_FALSE(PlayerLevelManager::onAuctionEnded.HasListeners());
}
