// One opponent content file, read as the opponent library reads each file it finds. An accepted
// opponent's figure is built from its numbers as they are, so they must be within their ranges.
#include <cmath>

#include "fuzz/FuzzInput.h"
#include "src/auction/OpponentFile.h"

namespace {

bool InRange(float v, float lo, float hi) { return v >= lo && v <= hi; }
bool Usable(const engine::Color& c) {
    for (int i = 0; i < 4; ++i)
        if (!InRange(c[i], 0.0f, 1.0f)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto o = bidtown::OpponentFile::Parse(fuzz::Text(data, size), "Opponent1.json");
    if (!o) return 0;
    fuzz::Require(InRange(o->height, 1.4f, 2.1f) && InRange(o->build, 0.7f, 1.4f), "an accepted figure is out of shape");
    fuzz::Require(Usable(o->skin) && Usable(o->hair) && Usable(o->top) && Usable(o->bottom) && Usable(o->shoes) && Usable(o->hat),
                  "an accepted figure has an unusable colour");
    return 0;
}
