#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class TextLabel;
}

namespace bidtown {

/// What the interface shows of a computer bidder, set on its template.
class OpponentsData : public engine::Component {
public:
    /// Sprite name of the bidder's portrait, rendered from its own model.
    std::string bidderAvatarSprite;
    std::string bidderName;
    /// The bidder's line on the opponents panel.
    std::string bidderRemark;
    /// The result panel's profit label for this bidder; set by the panel that lists it.
    engine::Ref<engine::TextLabel> profitStatusTxt;
};

}  // namespace bidtown
