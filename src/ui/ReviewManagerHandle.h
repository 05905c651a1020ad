#pragma once

#include "engine/core/Singleton.h"
#include "engine/time/Routine.h"

namespace bidtown {

/// Where the game asks the player for a store review. The desktop has no store to ask, so the
/// request is the hook only: a routine that waits a frame and ends.
class ReviewManagerHandle : public engine::Singleton<ReviewManagerHandle> {
public:
    /// Starts the review request routine on this component.
    void ReviewRequest();
    /// The other phone platform's request; does nothing.
    void IOSReviewRequest();

private:
    /// Waits one frame and ends: a platform with a review service asks for it here.
    engine::Routine AndroidReviewRequest();
};

}  // namespace bidtown
