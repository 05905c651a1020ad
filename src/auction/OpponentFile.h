#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "src/auction/OpponentDefinition.h"

namespace bidtown {

/// Reads one opponent file. Every problem is an error line naming the file and the field; a
/// file with any problem gives nothing. Unknown fields only warn.
class OpponentFile {
public:
    /// The opponent in `file`; its id is the file's name without the extension.
    static std::optional<OpponentDefinition> Read(const std::filesystem::path& file);
    /// The same from text already read; `fileName` is what messages call it.
    static std::optional<OpponentDefinition> Parse(std::string_view text, const std::string& fileName);

    /// The triggers every opponent's animator must answer: the bid's hand raise and the
    /// auctioneer's point.
    static constexpr const char* kHandRaise = "HandRaise 0";
    static constexpr const char* kHandPointing = "HandPointing 0";
};

}  // namespace bidtown
