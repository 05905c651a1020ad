#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "src/auction/Bidder.h"

namespace engine {
class Canvas;
class Image;
class PanelGroup;
class TextLabel;
}  // namespace engine

namespace bidtown {

class AuctionManager;

/// A computer bidder. It draws a secret limit from the lot's bidding range when it starts; at
/// each of its turns it raises the highest bid by the lot's fixed raise while that stays under
/// the limit, shows the raise on its floating label and ends its turn 3.5 seconds later.
class AIHandler : public Bidder {
public:
    /// Set in the template: the male (true) or female voice line.
    bool isMaleBidder = false;
    /// The auction's lifecycle, found in the scene at start.
    engine::Ref<AuctionManager> auctionManager;
    /// The world-space canvas of the floating bid label.
    engine::Ref<engine::Canvas> aiBidAmountCanvas;
    /// The label's visibility.
    engine::Ref<engine::PanelGroup> aiBidAmountCanvasGroup;
    /// The amount, or "I am out".
    engine::Ref<engine::TextLabel> aiBidAmountTxt;
    /// The label's backing image; turned toward the camera at each raise.
    engine::Ref<engine::Image> aiBidAmountImgContainer;
    /// The label's title line, hidden in the "I am out" form.
    engine::Ref<engine::TextLabel> aiBidAmountTitleTxt;

    /// Raised with the labels' alpha: 1 when a computer bidder is found unable to bid, 0 when
    /// the auction ends.
    static inline engine::Event<float> onOutOfBid;

    /// The secret limit, in dollars.
    float MaxBidAmount() const { return maxBidAmount; }

    /// Draws the limit from the current lot's bidding range.
    void SetAIBidderMaxBid();
    /// Announces and starts a raise of the highest bid by the lot's raise.
    void TakeTurn() override;
    /// True while the highest bid plus the raise stays strictly under the limit.
    bool CanBid() override;
    /// Shows the raise, publishes it and ends the turn 3.5 seconds later. The amount published
    /// is taken afresh from the highest bid; the argument is not used.
    engine::Routine PlaceAIBidWithDelay(float amountToBid);
    /// Plays the male or female bid call.
    void SetAndPlayVoiceOverSoud();
    /// Turns the label toward the camera.
    void SetAIBidAmountTxtRot();
    /// Shows "I am out" at `alpha`.
    void SetBidOutPanelActiveState(float alpha);

    void Start() override;
    void OnDestroy() override;

private:
    /// The floating label at `alpha`, with the raise or, when `outOfBid`, "I am out".
    void ShowBidLabel(float alpha, bool outOfBid);
};

}  // namespace bidtown
