#pragma once

#include "engine/core/Component.h"

namespace bidtown {

/// Marks the trigger volume at the pawn shop's entrance. It reacts to nothing itself: what
/// the tutorial does there belongs to the tutorial's own trigger.
class PawnShopEntrance : public engine::Component {};

}  // namespace bidtown
