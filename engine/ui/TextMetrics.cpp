/*
 * Measures text through one replaceable instance, falling back to a fixed width per character when
 * none is installed.
 */
#include "engine/ui/TextMetrics.h"

namespace engine {
namespace {
std::unique_ptr<TextMetrics>& Installed() {
    static std::unique_ptr<TextMetrics> installed;
    return installed;
}
}  // namespace

// The bold flag makes no difference here; three characters at size 36 give 3 * 36 * 0.5 = 54,
// however many bytes they take.
float TextMetrics::Advance(std::string_view utf8, float fontSize, bool) const {
    int characters = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++characters;  // count code points, not bytes
    return static_cast<float>(characters) * fontSize * kAdvancePerSize;
}

float TextMetrics::LineHeight(float fontSize) const { return fontSize * kLineHeightPerSize; }

const TextMetrics& TextMetrics::Current() {
    static const TextMetrics fixed;
    return Installed() ? *Installed() : fixed;
}

// Destroys the metrics installed before, so a reference from Current() must not be kept across
// this call.
void TextMetrics::Install(std::unique_ptr<TextMetrics> metrics) { Installed() = std::move(metrics); }

}  // namespace engine
