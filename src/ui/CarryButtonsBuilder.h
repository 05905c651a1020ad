#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace bidtown {

class UIManager;

/// The pick-up and drop buttons of the walking controls.
struct CarryButtons {
    engine::Ref<engine::Button> pickUpBtn;
    engine::Ref<engine::Button> dropBtn;
};

/// Lays out the two carrying buttons in the bottom right of the walking controls, under the
/// vehicle's interact button, where the right thumb rests after a look. Only one of them is
/// offered at a time (the pick-up button while aiming at an item, the drop button while one is
/// held), so they share the place; both start hidden.
class CarryButtonsBuilder {
public:
    static CarryButtons Build(UIManager& hub);
};

}  // namespace bidtown
