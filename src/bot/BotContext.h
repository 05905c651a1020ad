#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <set>

#include "engine/core/Math.h"

namespace bidtown {

/// How the tutorial went for the bot.
enum class TutorialRun {
    /// Not looked for yet.
    Unknown,
    /// It did not come: the store is past it.
    Skipped,
    Playing,
    Done,
};

/// What the bot remembers between its phases: its dice, the area it paid for, and the
/// auctions it has played.
struct BotContext {
    /// The bot's own dice (seeded from --seed), apart from the game's, so its choices do not
    /// shift the game's random numbers.
    std::mt19937 dice;
    /// The area paid for (0 for the first), or -1 before the first choice.
    int area = -1;
    /// The chosen area is near enough to walk to; the truck stays where it is.
    bool walksThere = false;
    /// The last auction was won: its lot waits to be carried to the truck and sold.
    bool lastWon = false;
    /// Where the won auction was held, in front of its unit's door (ground x, z): a walk out of
    /// the unit passes there, not into the door's piers.
    std::optional<engine::Vector2> unitFront;
    /// The items that glowed before the auction: left behind or fallen off earlier, they glow
    /// again where they lie, and are not of the lot the auction may win.
    std::set<std::uintptr_t> glowingBefore;
    TutorialRun tutorial = TutorialRun::Unknown;
    int auctions = 0;
    int won = 0;
    int lost = 0;
};

}  // namespace bidtown
