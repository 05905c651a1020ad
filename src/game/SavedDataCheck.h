#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace bidtown {

/// Reads a data folder's preference store and auction save file with the game's own readers
/// and says what they hold, for long runs and kill tests that check the files between runs
/// (`bidtown --check-data DIR`). Nothing is written or moved.
class SavedDataCheck {
public:
    /// {"ok", "problems": [text], "cash", "xp", "tutorialCompleted", "auctionSelected",
    /// "selectedArea", "wonCounts": [area 0, 1, 2], "won": [[area, unit]], "lost": [[area, unit]],
    /// "notCompleted": [[area, unit]], "lastEnd": null or {"area", "unit", "won", "price", "xp",
    /// "itemGroup"}, "leftovers": [file names]}. A problem is a file that does not parse, a store entry the
    /// reader drops, a float that is NaN or infinite, a negative cash total, or a file the game
    /// moved aside as unreadable. A missing file is a fresh game, not a problem; "leftovers"
    /// lists half-written copies a killed save left behind.
    static nlohmann::json Check(const std::string& dir);
};

}  // namespace bidtown
