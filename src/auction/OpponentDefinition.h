#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace bidtown {

/// Hair cuts an opponent's figure can have.
enum class HairStyle { Short, Long, Bun, Bald };

/// Everything an opponent file says: who the bidder is and how the figure looks.
struct OpponentDefinition {
    /// The file's name without ".json"; names the template and the avatar picture.
    std::string id;
    /// The file's name, for messages.
    std::string file;

    std::string bidderName;
    std::string bidderRemark;
    /// Chooses the male or the female voice line.
    bool isMaleBidder = false;

    /// Metres, 1.4 to 2.1.
    float height = 1.75f;
    /// Width of the body against an average one, 0.7 to 1.4.
    float build = 1.0f;
    engine::Color skin{1.0f};
    HairStyle hairStyle = HairStyle::Short;
    engine::Color hair{1.0f};
    engine::Color top{1.0f};
    engine::Color bottom{1.0f};
    engine::Color shoes{1.0f};
    /// A hat of this colour when `hasHat`.
    bool hasHat = false;
    engine::Color hat{1.0f};
    bool glasses = false;

    /// Animator triggers the figure answers, as listed in the file.
    std::vector<std::string> triggers;
};

}  // namespace bidtown
