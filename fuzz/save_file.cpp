// The auction save file as the game reads it at start. What it reads must write back to text
// that reads as the same records, or the next save would change the player's progress.
#include "fuzz/FuzzInput.h"
#include "src/game/AuctionDataFormat.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto records = bidtown::AuctionDataFormat::Read(fuzz::Text(data, size), &error);
    if (!records) {
        fuzz::Require(!error.empty(), "a refused save file gave no reason");
        return 0;
    }
    const std::string text = bidtown::AuctionDataFormat::Write(*records);
    auto again = bidtown::AuctionDataFormat::Read(text, &error);
    fuzz::Require(again.has_value(), "the written save file does not read back");
    fuzz::Require(bidtown::AuctionDataFormat::Write(*again) == text, "the save file changes on a second round trip");
    return 0;
}
