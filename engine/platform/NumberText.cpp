/*
 * Converts floats to text and back, and rounds them on their decimal digits. Formatting and
 * rounding share one split of a float into its shortest digits and a scale, so a value is rounded
 * on the digits its text shows. Zero, NaN and the infinities are answered before that split. The
 * conversions use to_chars and from_chars, which ignore the locale, so the separator is a point on
 * every machine.
 */
#include "engine/platform/NumberText.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

/// The shortest round-trip digits of a finite, non-zero float and the place of its decimal
/// point: value = 0.d1d2d3... × 10^scale.
struct Decimal {
    bool negative = false;
    // A float's shortest form has at most nine digits. The text is not terminated for readers; use
    // `count`.
    char digits[12] = {};
    int count = 0;
    int scale = 0;
};

// For 162.5 to_chars gives "1.625e+02": digits "1625", exponent 2, so scale 3 (0.1625 × 10^3).
Decimal Decompose(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    Decimal d;
    const char* p = buffer;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    for (; p < result.ptr && *p != 'e'; ++p)
        if (*p != '.') d.digits[d.count++] = *p;
    int exponent = 0;
    // from_chars refuses a leading '+', so it is stepped over; a '-' is left for it to read.
    std::from_chars(p + 1 + (p[1] == '+'), result.ptr, exponent);
    d.scale = exponent + 1;
    return d;
}

void AppendExponent(std::string& out, int exponent) {
    out.push_back('E');
    out.push_back(exponent < 0 ? '-' : '+');
    int e = std::abs(exponent);
    if (e < 10) out.push_back('0');
    out += std::to_string(e);
}

}  // namespace

std::string NumberText::Format(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0.0f) return std::signbit(value) ? "-0" : "0";
    Decimal d = Decompose(value);
    std::string out;
    out.reserve(24);
    if (d.negative) out.push_back('-');
    // 1234567 has scale 7 and stays plain; 1E+07 has scale 8 and takes an exponent; 16777216 also
    // has scale 8, but its eight digits raise the limit.
    int maxPlaces = std::max(d.count, 7);
    if (d.scale > maxPlaces || d.scale < -3) {
        out.push_back(d.digits[0]);
        if (d.count > 1) {
            out.push_back('.');
            out.append(d.digits + 1, d.count - 1);
        }
        AppendExponent(out, d.scale - 1);
    } else if (d.scale <= 0) {
        out += "0.";
        // 0.0001 is digit "1" with scale -3, so three zeros precede it.
        out.append(static_cast<std::size_t>(-d.scale), '0');
        out.append(d.digits, d.count);
    } else if (d.scale >= d.count) {
        out.append(d.digits, d.count);
        out.append(static_cast<std::size_t>(d.scale - d.count), '0');
    } else {
        out.append(d.digits, d.scale);
        out.push_back('.');
        out.append(d.digits + d.scale, d.count - d.scale);
    }
    return out;
}

bool NumberText::TryParse(std::string_view text, float& value) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    bool negative = false;
    std::string_view body = text;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (body == "NaN") {
        value = NAN;
        return text.front() != '+' && text.front() != '-';
    }
    if (body == "Infinity") {
        value = negative ? -INFINITY : INFINITY;
        return true;
    }
    // from_chars would also take "inf", "nan" and hex; only decimal digits are numbers here.
    if (body.empty() || !(std::isdigit(static_cast<unsigned char>(body.front())) || body.front() == '.')) return false;
    // Parsed into a local, so `value` is untouched when the number is out of range or text is left
    // over, as in "12px".
    float parsed = 0.0f;
    auto result = std::from_chars(body.data(), body.data() + body.size(), parsed, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != body.data() + body.size()) return false;
    value = negative ? -parsed : parsed;
    return true;
}

float NumberText::Round(float value, int digits) {
    if (!std::isfinite(value) || value == 0.0f) return value;
    digits = std::clamp(digits, 0, 15);
    Decimal d = Decompose(value);
    int keep = d.scale + digits;  // digits left of the cut
    if (keep >= d.count) return value;
    // The value is below a tenth of the last kept place, too small to round up: 0.04 at 0 places
    // has scale -1.
    if (keep < 0) return d.negative ? -0.0f : 0.0f;
    char next = d.digits[keep];
    bool restNonZero = false;
    for (int i = keep + 1; i < d.count; ++i) restNonZero |= d.digits[i] != '0';
    bool previousOdd = keep > 0 && (d.digits[keep - 1] - '0') % 2 == 1;
    // 12.5 keeps "12", whose 2 is even, so the tie stays down; 13.5 goes up to 14, and 12.51 goes
    // up because a digit follows the 5.
    bool up = next > '5' || (next == '5' && (restNonZero || previousOdd));
    // Build "0.<kept digits>e<scale>" (with a carry) and read it back.
    std::string kept(d.digits, keep);
    int scale = d.scale;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && kept[i] == '9') kept[i--] = '0';
        if (i >= 0) {
            ++kept[i];
        } else {
            // Every kept digit was 9, or none was kept: 9.96 at one place turns "99" into "100"
            // and scale 1 into 2, giving 10.
            kept.insert(kept.begin(), '1');
            ++scale;
        }
    }
    if (kept.empty()) return d.negative ? -0.0f : 0.0f;
    std::string text = "0." + kept + "e" + std::to_string(scale);
    float result = 0.0f;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return d.negative ? -result : result;
}

int NumberText::RoundToInt(float value) {
    if (std::isnan(value)) return 0;
    float r = Round(value, 0);
    // INT_MAX has no exact float, so the test is against 2^31; infinities pass through Round and
    // are clamped here too.
    if (r >= 2147483648.0f) return INT_MAX;
    if (r <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(r);
}

}  // namespace engine
