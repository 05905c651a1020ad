#pragma once

#include "engine/ui/LinearLayoutGroup.h"

namespace engine {

/// Children in a row from the left: bars of icons and buttons.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

}  // namespace engine
