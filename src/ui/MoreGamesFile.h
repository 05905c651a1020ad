#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "src/ui/GameInfo.h"

namespace bidtown {

/// Reads the more-games list, content/more_games.json:
///   {"games": [{"name": "...", "picture": "...", "link": "https://..."}, ...]}
/// An entry without a name, with a link that is not http or https, or whose picture is not one
/// the game draws is skipped with a warning naming it; the rest are kept in order. A file that
/// cannot be read or is not of that shape gives no games, with the reason as an error.
class MoreGamesFile {
public:
    /// Tells whether the game draws a picture of that sprite name.
    using PictureCheck = std::function<bool(const std::string&)>;

    static std::vector<GameInfo> Read(const std::string& path, const PictureCheck& hasPicture);
    /// The same from text already read; `fileName` is what messages call it.
    static std::vector<GameInfo> Parse(std::string_view text, const std::string& fileName, const PictureCheck& hasPicture);
    /// The file in the content folder.
    static std::string DefaultPath();
};

}  // namespace bidtown
