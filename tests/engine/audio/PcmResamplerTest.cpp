#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/audio/PcmResampler.h"

using engine::PcmResampler;

namespace {

/// 0, 100, 200 ... 700: each output sample tells where the read head was.
const std::vector<std::int16_t> kRamp = {0, 100, 200, 300, 400, 500, 600, 700};

std::vector<std::int16_t> Render(PcmResampler& r, std::size_t frames, double rate, int channels = 1) {
    std::vector<std::int16_t> out(frames * channels, -1);
    r.Render(out.data(), frames, rate);
    return out;
}

}  // namespace

TEST(PcmResamplerTest, ReadsTheLoopAtEachRateAndAcrossItsSeam) {
    struct Row {
        const char* name;
        double rate;
        std::vector<std::int16_t> expect;
    };
    const Row rows[] = {
        {"rate 1 copies, then wraps", 1.0, {0, 100, 200, 300, 400, 500, 600, 700, 0, 100}},
        {"rate 2 skips every other frame", 2.0, {0, 200, 400, 600, 0, 200, 400}},
        // Halfway between the last and the first frame, not between the last and silence.
        {"rate 0.5 reads between frames, also over the seam", 0.5,
         {0, 50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650, 700, 350, 0, 50}},
        {"NaN plays at 1", std::numeric_limits<double>::quiet_NaN(), {0, 100, 200}},
    };
    for (const Row& row : rows) {
        PcmResampler r(kRamp.data(), kRamp.size(), 1, true);
        EXPECT_EQ(Render(r, row.expect.size(), row.rate), row.expect) << row.name;
    }
}

TEST(PcmResamplerTest, KeepsStereoChannelsApartAndCarriesThePhaseOverCalls) {
    // Left climbs, right falls: crossed channels show as a falling left.
    const std::vector<std::int16_t> stereo = {0, 0, 100, -100, 200, -200, 300, -300};
    PcmResampler r(stereo.data(), 4, 2, true);
    // 1.5 frames per output frame, split over two calls of odd lengths.
    std::vector<std::int16_t> first = Render(r, 1, 1.5, 2);
    std::vector<std::int16_t> rest = Render(r, 3, 1.5, 2);
    first.insert(first.end(), rest.begin(), rest.end());
    const std::vector<std::int16_t> expect = {0, 0, 150, -150, 300, -300, 50, -50};
    EXPECT_EQ(first, expect);
    EXPECT_NEAR(r.position(), 2.0, 1e-9);
}

TEST(PcmResamplerTest, APlainClipEndsInSilence) {
    PcmResampler r(kRamp.data(), kRamp.size(), 1, false);
    const std::vector<std::int16_t> expect = {0, 200, 400, 600, 0, 0};
    EXPECT_EQ(Render(r, 6, 2.0), expect);
    EXPECT_TRUE(r.finished());
    PcmResampler empty(nullptr, 10, 1, true);
    EXPECT_EQ(Render(empty, 3, 1.0), (std::vector<std::int16_t>{0, 0, 0})) << "no samples: silence, no read";
}
