/*
 * Maps a time fraction to an eased fraction through the tweeny curves, and maps curve names to
 * enum values. Evaluate clamps its input, answers both ends itself and picks the curve for
 * everything between; the flash family goes through its own helper. Nothing here keeps state, so
 * results depend on the arguments alone.
 */
#include "engine/time/Ease.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <tweeny/easing.h>
#include <utility>

namespace engine {
namespace {

template <class Curve>
float Run(const Curve& curve, float t) {
    // Running from 0 to 1 makes the result a fraction the caller can scale to any range. For
    // example, quadraticIn at 0.5 gives 0.25 and quadraticOut gives 0.75.
    return curve.run(t, 0.0f, 1.0f);
}

// A flash with a single flash is a plain move; its In/Out/InOut forms accelerate and
// decelerate like the quadratic curves.
float FlashCurve(Ease ease, float t) {
    using E = tweeny::easing;
    // Plain Flash takes the default branch and is linear, so 0.3 stays 0.3.
    switch (ease) {
        case Ease::InFlash: return Run(E::quadraticIn, t);
        case Ease::OutFlash: return Run(E::quadraticOut, t);
        case Ease::InOutFlash: return Run(E::quadraticInOut, t);
        default: return t;
    }
}

// The size must match the rows, here Linear, ten families of three and four flashes. A smaller
// number does not compile; a larger one adds entries with an empty name that map to Linear.
constexpr std::array<std::pair<std::string_view, Ease>, 35> kNames{{
    {"Linear", Ease::Linear},
    {"InSine", Ease::InSine}, {"OutSine", Ease::OutSine}, {"InOutSine", Ease::InOutSine},
    {"InQuad", Ease::InQuad}, {"OutQuad", Ease::OutQuad}, {"InOutQuad", Ease::InOutQuad},
    {"InCubic", Ease::InCubic}, {"OutCubic", Ease::OutCubic}, {"InOutCubic", Ease::InOutCubic},
    {"InQuart", Ease::InQuart}, {"OutQuart", Ease::OutQuart}, {"InOutQuart", Ease::InOutQuart},
    {"InQuint", Ease::InQuint}, {"OutQuint", Ease::OutQuint}, {"InOutQuint", Ease::InOutQuint},
    {"InExpo", Ease::InExpo}, {"OutExpo", Ease::OutExpo}, {"InOutExpo", Ease::InOutExpo},
    {"InCirc", Ease::InCirc}, {"OutCirc", Ease::OutCirc}, {"InOutCirc", Ease::InOutCirc},
    {"InBack", Ease::InBack}, {"OutBack", Ease::OutBack}, {"InOutBack", Ease::InOutBack},
    {"InElastic", Ease::InElastic}, {"OutElastic", Ease::OutElastic}, {"InOutElastic", Ease::InOutElastic},
    {"InBounce", Ease::InBounce}, {"OutBounce", Ease::OutBounce}, {"InOutBounce", Ease::InOutBounce},
    {"Flash", Ease::Flash}, {"InFlash", Ease::InFlash}, {"OutFlash", Ease::OutFlash}, {"InOutFlash", Ease::InOutFlash},
}};

}  // namespace

float Evaluate(Ease ease, float t) {
    using E = tweeny::easing;
    // Time past either end is held there, so 1.2 is treated as 1.
    t = std::clamp(t, 0.0f, 1.0f);
    // Both ends are returned as exact values, so rounding inside a curve cannot leave a move
    // slightly short of its end. Between them the result may leave 0 to 1, as the back and elastic
    // curves overshoot.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // Without a default label, a compiler that checks enum switches can report a new curve that
    // has no case here.
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return Run(E::sinusoidalIn, t);
        case Ease::OutSine: return Run(E::sinusoidalOut, t);
        case Ease::InOutSine: return Run(E::sinusoidalInOut, t);
        case Ease::InQuad: return Run(E::quadraticIn, t);
        case Ease::OutQuad: return Run(E::quadraticOut, t);
        case Ease::InOutQuad: return Run(E::quadraticInOut, t);
        case Ease::InCubic: return Run(E::cubicIn, t);
        case Ease::OutCubic: return Run(E::cubicOut, t);
        case Ease::InOutCubic: return Run(E::cubicInOut, t);
        case Ease::InQuart: return Run(E::quarticIn, t);
        case Ease::OutQuart: return Run(E::quarticOut, t);
        case Ease::InOutQuart: return Run(E::quarticInOut, t);
        case Ease::InQuint: return Run(E::quinticIn, t);
        case Ease::OutQuint: return Run(E::quinticOut, t);
        case Ease::InOutQuint: return Run(E::quinticInOut, t);
        case Ease::InExpo: return Run(E::exponentialIn, t);
        case Ease::OutExpo: return Run(E::exponentialOut, t);
        case Ease::InOutExpo: return Run(E::exponentialInOut, t);
        case Ease::InCirc: return Run(E::circularIn, t);
        case Ease::OutCirc: return Run(E::circularOut, t);
        case Ease::InOutCirc: return Run(E::circularInOut, t);
        case Ease::InBack: return Run(E::backIn, t);
        case Ease::OutBack: return Run(E::backOut, t);
        case Ease::InOutBack: return Run(E::backInOut, t);
        case Ease::InElastic: return Run(E::elasticIn, t);
        case Ease::OutElastic: return Run(E::elasticOut, t);
        case Ease::InOutElastic: return Run(E::elasticInOut, t);
        case Ease::InBounce: return Run(E::bounceIn, t);
        case Ease::OutBounce: return Run(E::bounceOut, t);
        case Ease::InOutBounce: return Run(E::bounceInOut, t);
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash: return FlashCurve(ease, t);
    }
    // Reached only by a value outside the enumerators, which then behaves as linear.
    return t;
}

// Compares the whole name with case, so "OutQuad" matches while "outquad" and "Quad" give an empty
// result.
std::optional<Ease> EaseFromName(std::string_view name) {
    for (const auto& [n, e] : kNames)
        if (n == name) return e;
    return std::nullopt;
}

}  // namespace engine
