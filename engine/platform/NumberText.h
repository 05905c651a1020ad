#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Numbers as the game shows and reads them. A float's text is the shortest that reads back to
/// the same float, in general format: plain digits ("150", "162.5", "0.0001"), and an exponent
/// ("1E+08", "1.5E-05") only when the number's decimal point lies beyond its digits by more than
/// seven places or it is below 0.0001.
class NumberText {
public:
    /// "NaN", "Infinity" and "-Infinity" for the non-finite values.
    static std::string Format(float value);
    /// Reads a float written by Format or any plain decimal ("12", "-0.5", "3e2"), with optional
    /// surrounding spaces and a leading '+'. False, leaving `value` alone, for anything else or
    /// a number out of float range.
    static bool TryParse(std::string_view text, float& value);
    /// Rounds to `digits` decimal places (0..15), halves to the even neighbour, judged on the
    /// number's shortest text: 12.5 → 12, 13.5 → 14, 2.345 at 2 → 2.34.
    static float Round(float value, int digits = 0);
    /// Round(value) as an int, clamped to the int range (NaN gives 0).
    static int RoundToInt(float value);
};

}  // namespace engine
