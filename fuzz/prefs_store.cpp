// The preference store's file as the game reads it at start. Every entry it keeps must write
// back and read again unchanged, bit for bit (floats included), with nothing dropped.
#include <cstring>

#include "engine/platform/PrefsFile.h"
#include "fuzz/FuzzInput.h"

using engine::PrefsFile;

namespace {

bool Same(const PrefsFile::Value& a, const PrefsFile::Value& b) {
    if (a.index() != b.index()) return false;
    if (const float* f = std::get_if<float>(&a)) return std::memcmp(f, &std::get<float>(b), sizeof(float)) == 0;
    return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto contents = PrefsFile::Read(fuzz::Text(data, size), &error);
    if (!contents) {
        fuzz::Require(!error.empty(), "a refused store gave no reason");
        return 0;
    }
    auto again = PrefsFile::Read(PrefsFile::Write(contents->values), &error);
    fuzz::Require(again.has_value(), "the written store does not read back");
    fuzz::Require(again->dropped.empty(), "the written store has entries that do not read back");
    fuzz::Require(again->values.size() == contents->values.size(), "the written store lost or gained keys");
    for (const auto& [key, value] : contents->values) {
        auto it = again->values.find(key);
        fuzz::Require(it != again->values.end() && Same(it->second, value), "a stored value changed on a round trip");
    }
    return 0;
}
