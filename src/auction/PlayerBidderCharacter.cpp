/*
 * Shows the player's bid on a floating label, turns it to the camera and hides it again after a
 * second. PlayerBidder calls the two methods in that order for each accepted bid.
 */
#include "src/auction/PlayerBidderCharacter.h"

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/TextLabel.h"
#include "src/ui/UIManager.h"

namespace bidtown {

void PlayerBidderCharacter::Start() {
    if (playerBidAmountCanvas)
        if (engine::Camera* main = engine::Camera::main()) playerBidAmountCanvas->worldCamera = main->transform();
}

void PlayerBidderCharacter::SetPlayerBidAmountTxtView(float bidAmountTxt) {
    if (UIManager* ui = UIManager::Instance())
        ui->SetBidAmountTxtView(playerBidAmountPanelCanvasGroup.Get(), 1.0f, playerBidAmountTxt.Get(),
                                playerBidAmountTitleTxt.Get(), bidAmountTxt, false);
    engine::CameraRig* rig = engine::CameraRig::Find();
    engine::Camera* camera = rig ? rig->OutputCamera() : nullptr;
    if (!camera || !playerBidAmountImgContainer) return;
    // Replaces the camera chosen in Start with the one the rig is rendering through now.
    if (playerBidAmountCanvas) playerBidAmountCanvas->worldCamera = camera->transform();
    engine::Transform* image = playerBidAmountImgContainer->transform();
    // The look rotation is in world space, so this object's own rotation is taken out to make it
    // local. That is exact while the objects between this one and the image add no rotation. The
    // direction runs from the camera to the image, away from the viewer.
    image->SetLocalRotation(glm::inverse(transform()->rotation()) *
                            engine::Math::LookRotation(image->position() - camera->transform()->position()));
}

engine::Routine PlayerBidderCharacter::SetPlayerBidAmountPanelStatus() {
    // Runs on the player's bidder, so it may outlive this model: the Refs read empty then.
    engine::Ref<PlayerBidderCharacter> self = this;
    co_await engine::WaitSeconds(1.0f);
    if (!self) co_return;
    if (UIManager* ui = UIManager::Instance())
        ui->SetBidAmountTxtView(playerBidAmountPanelCanvasGroup.Get(), 0.0f, playerBidAmountTxt.Get(),
                                playerBidAmountTitleTxt.Get(), 0.0f, false);
}

}  // namespace bidtown
