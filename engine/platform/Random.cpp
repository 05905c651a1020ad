/*
 * Draws all random numbers from one shared generator, so each draw moves the sequence on for every
 * caller. The generator is made and seeded from entropy on first use, and reseeding it restarts
 * the sequence.
 */
#include "engine/platform/Random.h"

#include <random>

namespace engine {
namespace {

struct Pcg32 {
    std::uint64_t state = 0;
    std::uint64_t inc = 0;
    std::uint64_t seed = 0;

    void Seed(std::uint64_t s) {
        seed = s;
        state = 0;
        // The increment must be odd for the state to run through its full period; seed 5 gives 11.
        inc = (s << 1u) | 1u;
        Next();
        state += s ^ 0x853c49e6748fea9bULL;
        Next();
    }
    std::uint32_t Next() {
        std::uint64_t old = state;
        state = old * 6364136223846793005ULL + inc;
        auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        auto rot = static_cast<std::uint32_t>(old >> 59u);
        // The top five bits of the old state choose a rotation of 0 to 31. The mask keeps the left
        // shift at 0 when `rot` is 0, as shifting by 32 is undefined.
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }
};

std::uint64_t EntropySeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

Pcg32& Generator() {
    static Pcg32 generator = [] {
        Pcg32 g;
        g.Seed(EntropySeed());
        return g;
    }();
    return generator;
}

}  // namespace

std::uint32_t Random::NextUInt() { return Generator().Next(); }

int Random::Range(int a, int b) {
    if (b <= a) return a;
    // Lemire's multiply-and-reject keeps every value of the span equally likely.
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
    std::uint64_t m = static_cast<std::uint64_t>(NextUInt()) * span;
    auto low = static_cast<std::uint32_t>(m);
    if (low < span) {
        // This is 2^32 mod span: for span 6 it is 4, so low parts 0 to 3 are drawn again.
        std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(NextUInt()) * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(a + static_cast<std::int64_t>(m >> 32));
}

float Random::value() {
    // 24 bits over 2^24 - 1 steps: 0 and 1 both come out, every step exactly representable.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float a, float b) {
    // At t = 1 the sum might round to something other than b, so b is returned directly.
    float t = value();
    float r = t >= 1.0f ? b : a + (b - a) * t;
    // Rounding may step just past an end; keep the promise of [a, b].
    float lo = a < b ? a : b, hi = a < b ? b : a;
    return r < lo ? lo : (r > hi ? hi : r);
}

void Random::InitState(std::uint64_t seed) { Generator().Seed(seed); }
void Random::Randomize() { Generator().Seed(EntropySeed()); }
std::uint64_t Random::seed() { return Generator().seed; }

}  // namespace engine
