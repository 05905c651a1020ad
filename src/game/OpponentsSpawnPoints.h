#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace bidtown {

/// One auction area's opponent places, set by the town's builder.
struct OpponentsSpawnPoints {
    /// For people reading the scene only.
    std::string name;
    /// Per unit: a holder whose first two children are where the two computer bidders stand.
    std::vector<engine::Ref<engine::Transform>> opponentSpawnPoints;
};

}  // namespace bidtown
