/*
 * Keeps the fill fraction in range and sizes an element to its sprite, which needs both a known
 * sprite and a RectTransform.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"

namespace engine {

// NaN is tested first because std::clamp would hand it back unchanged.
void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

bool Image::SetNativeSize() {
    auto size = SpriteLibrary::SizeOf(sprite_);
    RectTransform* rt = rectTransform();
    if (!size || !rt) {
        Log::Warning("Image '" + name() + "' cannot take its native size: " +
                     (!rt ? std::string("it has no RectTransform") : "sprite '" + sprite_ + "' is unknown"));
        return false;
    }
    rt->SetSize(*size);
    return true;
}

}  // namespace engine
