#pragma once

#include "engine/ui/LinearLayoutGroup.h"

namespace engine {

/// Children in a column from the top: lists of rows.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

}  // namespace engine
