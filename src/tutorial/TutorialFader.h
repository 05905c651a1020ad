#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class Image;
class RectTransform;
class TextLabel;
}  // namespace engine

namespace bidtown {

/// The tutorial's overlay over one control: it dims the screen, lights a copy of the control's
/// picture and points a hand at it. It is created under the control, takes the control's size
/// and place, puts the hand by the control's name, and a moment later moves to the root of its
/// canvas (keeping its place on screen) so that it is drawn over the rest of the interface.
/// Nothing on it takes a touch: the control under it is pressed through it.
class TutorialFader : public engine::Component {
public:
    /// The copy of the control's picture.
    engine::Ref<engine::Image> buttonImage;
    /// The canvas root the overlay moves to; set when it is enabled.
    engine::Ref<engine::Transform> parentRoot;
    /// The pointing hand.
    engine::Ref<engine::RectTransform> handTransform;
    /// The overlay's own copy of the instruction, for the panels that cover the instruction
    /// bar; hidden unless the control's placement asks for it.
    engine::Ref<engine::TextLabel> instructionTxt;

    /// Seconds after creation that the overlay leaves its control for the canvas root.
    static constexpr float kRemoveParentDelay = 0.1f;

    /// One row of the hand's placement by the control's name.
    struct HandPlacement {
        const char* nameWord;
        engine::Vector2 anchoredPosition;
        bool rotates;
        engine::Vector3 rotation;
        /// Whether the overlay shows its own instruction (the control is on a panel over the
        /// instruction bar), and where, from the control's centre.
        bool showsCaption = false;
        engine::Vector2 captionPosition{0.0f};
    };
    /// The placements, tested in this order; a name with several of the words gets each, the
    /// last one winning. The words are matched without regard to case, as the controls carry
    /// their own prefixes ("playerBidBtn", "auctionSelectionPanelBackBtn").
    static const HandPlacement kHandPlacements[6];

    /// The hand's anchored position, in canvas units.
    void SetHandPositionAnchor(float xPos, float yPos);
    /// The hand's world rotation from Euler angles in degrees.
    void SetHandRotation(float xRot, float yRot, float zRot);
    /// Moves the overlay under parentRoot, keeping its place on screen, and brings the
    /// instruction bar over it.
    void RemoveParent();
    /// Destroys the overlay (for buttons of the template).
    void RemoveTutorialFader();
    /// The overlay's own instruction text (shown only where its placement asks for it).
    void SetInstructionText(const std::string& text);

    /// The name of the control the overlay was created under (kept after it moves).
    const std::string& ControlName() const { return controlName_; }

    void OnEnable() override;
    /// A gentle pulse of the hand, so the eye finds it.
    void Update() override;

private:
    std::string controlName_;

    void CopyParentPicture(engine::Transform* parent);
    void PlaceHand(const std::string& parentName);
};

}  // namespace bidtown
