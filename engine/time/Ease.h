#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// Easing curves by their usual names.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
};

/// The eased fraction for `t` in [0, 1] (clamped); 0 at 0 and 1 at 1 for every curve.
float Evaluate(Ease ease, float t);
/// The curve with that name ("OutQuad"); empty for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
