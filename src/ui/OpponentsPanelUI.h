#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

namespace bidtown {

/// One row of the opponents list, on the row template's root.
class OpponentsPanelUI : public engine::Component {
public:
    engine::Ref<engine::Image> bidderAvatarImg;
    engine::Ref<engine::TextLabel> nameTxt;
    /// The opponent's one-line remark.
    engine::Ref<engine::TextLabel> remarksTxt;
};

}  // namespace bidtown
