#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "src/game/AuctionDataListWrapper.h"

namespace bidtown {

/// The JSON text of the auction save file. Written pretty-printed with every member in its
/// record's order and every list present even when empty (the last auction's end only while
/// there is one); read leniently, so a file missing a
/// member (or holding null for it) gets that member's default, and members it does not know are
/// ignored. A member of the wrong type, or a number outside the 32-bit range, makes the file
/// unreadable rather than being guessed at; so does a repeated key, which would otherwise let
/// one copy of a list silently replace the other. Whole-valued numbers written with a fraction
/// part ("3.0") are whole numbers.
class AuctionDataFormat {
public:
    /// Records and list entries together that a file may hold. A game makes a few hundred (a
    /// record per area and per item); a file with more is refused, as building it would take
    /// gigabytes and writing it back would outgrow what the next start reads.
    static constexpr std::size_t kMaxEntries = 20000;
    /// What messages call the file.
    static constexpr const char* kFileName = "auctionData.json";
    /// The pretty-printed text of every record.
    static std::string Write(const AuctionDataListWrapper& wrapper);
    /// The records of `text`, or nothing with the first problem (file and field) in `error`.
    static std::optional<AuctionDataListWrapper> Read(std::string_view text, std::string* error = nullptr);
};

}  // namespace bidtown
