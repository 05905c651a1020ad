#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

namespace bidtown {

/// One row of the result panel, on the row template's root.
class AuctionFinishPanelUI : public engine::Component {
public:
    /// The row's background: the player's and the computer bidders' rows differ.
    engine::Ref<engine::Image> auctionFinishPanelHighlighterImg;
    engine::Ref<engine::Image> bidderAvatarImg;
    /// The shine shown only on the winner's row.
    engine::Ref<engine::Image> winnerShinerImg;
    engine::Ref<engine::TextLabel> bidderName;
    /// The profit column.
    engine::Ref<engine::TextLabel> bidderProfitInfoTxt;
    /// The rank column.
    engine::Ref<engine::TextLabel> bidderPositionTxt;
};

}  // namespace bidtown
