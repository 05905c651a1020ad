#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class Canvas;
class Image;
class PanelGroup;
class TextLabel;
}  // namespace engine

namespace bidtown {

/// The floating bid label over the player's model at the auction.
class PlayerBidderCharacter : public engine::Component {
public:
    /// The label's visibility.
    engine::Ref<engine::PanelGroup> playerBidAmountPanelCanvasGroup;
    /// The amount.
    engine::Ref<engine::TextLabel> playerBidAmountTxt;
    /// The label's backing image; turned toward the camera.
    engine::Ref<engine::Image> playerBidAmountImgContainer;
    /// The label's world-space canvas.
    engine::Ref<engine::Canvas> playerBidAmountCanvas;
    /// The label's title line.
    engine::Ref<engine::TextLabel> playerBidAmountTitleTxt;

    /// Shows `bidAmountTxt` dollars on the label, turned toward the camera.
    void SetPlayerBidAmountTxtView(float bidAmountTxt);
    /// Hides the label after 1 second (run on the player's bidder).
    engine::Routine SetPlayerBidAmountPanelStatus();

    void Start() override;
};

}  // namespace bidtown
