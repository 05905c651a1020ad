#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "src/game/AuctionDataListWrapper.h"

namespace bidtown {

/// The JSON text of the auction save file. Written pretty-printed with every member in its
/// record's order and every list present even when empty; read leniently, so a file missing a
/// member (or holding null for it) gets that member's default, and members it does not know are
/// ignored. A member of the wrong type, or a number outside the 32-bit range, makes the file
/// unreadable rather than being guessed at.
class AuctionDataFormat {
public:
    /// The pretty-printed text of every record.
    static std::string Write(const AuctionDataListWrapper& wrapper);
    /// The records of `text`, or nothing with the reason in `error`.
    static std::optional<AuctionDataListWrapper> Read(std::string_view text, std::string* error = nullptr);
};

}  // namespace bidtown
