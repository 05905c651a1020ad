#pragma once

#include <cstdint>

namespace engine {

/// The process-wide random generator (PCG32). Seeded from entropy at start; `--seed N`
/// fixes it, so a run can be repeated exactly on any machine.
class Random {
public:
    /// An integer in [a, b); `a` when b <= a.
    static int Range(int a, int b);
    /// A float in [a, b], both ends reachable; the bounds may come in either order.
    static float Range(float a, float b);
    /// A float in [0, 1].
    static float value();
    /// Restarts the sequence from `seed`.
    static void InitState(std::uint64_t seed);
    /// Reseeds from the system's entropy source.
    static void Randomize();
    /// The seed of the current sequence.
    static std::uint64_t seed();
    /// The next raw 32 bits.
    static std::uint32_t NextUInt();
};

}  // namespace engine
