#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace bidtown {

struct OpponentDefinition;

/// Builds an opponent's template from its file: the figure of primitives, its animator and
/// the bid label above its head. The figure stands on y = 0 and faces +Z, so a place turned
/// towards the player (LookAt) makes it face the player.
class OpponentModelBuilder {
public:
    /// The template tree in the scene being built (Resources does this), with its avatar
    /// picture asked for.
    static engine::GameObject* BuildTemplate(const OpponentDefinition& opponent);
    /// The head and shoulders alone, turned to the picture camera: what the avatar shows.
    static engine::GameObject* BuildPortrait(const OpponentDefinition& opponent);
    /// Sprite name of the opponent's avatar picture.
    static std::string AvatarSprite(const OpponentDefinition& opponent);

    // Names of the template's parts, for the components that drive them.
    static constexpr const char* kModel = "Model";
    static constexpr const char* kRightArm = "RightArm";
    static constexpr const char* kRightHand = "RightHand";
    static constexpr const char* kLabelCanvas = "aiBidAmountCanvas";
    static constexpr const char* kLabelImage = "aiBidAmountImgContainer";
    static constexpr const char* kLabelTitle = "aiBidAmountTitleTxt";
    static constexpr const char* kLabelAmount = "aiBidAmountTxt";
    /// Height of the label's centre above the top of the head, metres: the label (0.39 high)
    /// just clears the head, and from the bidding view stays under the clock in the corner.
    static constexpr float kLabelClearance = 0.18f;
};

}  // namespace bidtown
