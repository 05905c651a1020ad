/*
 * Makes the pick-up and drop buttons from one recipe that differs just in name, caption, colour
 * and icon, and hands them back in a struct without storing them in the hub. The walking controls'
 * panel is their parent, so it must be built first.
 */
#include "src/ui/CarryButtonsBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "src/ui/UIManager.h"
#include "src/ui/UITheme.h"

namespace bidtown {

using namespace engine;
using T = UITheme;

namespace {

constexpr float kSide = 188.0f;
/// Centre height over the bottom edge: below the interact button, clear of the menu row.
constexpr float kHeight = 176.0f;

// The offset of 28 plus half of 188 makes 122, as does 34 plus half of 176 for the interact
// button, which lines up their centres.
engine::Button* CarryButton(UIManager& hub, const char* name, const char* text, const Color& color, const char* icon) {
    return T::IconButton(hub.fpControlCV, {.name = name, .anchor = Anchor::BottomRight,
                                           .position = {-(T::kEdge + 28.0f), kHeight}, .size = Vector2(kSide),
                                           .sprite = T::kRoundShape, .color = color, .text = text, .fontSize = 24.0f,
                                           .active = false},
                         icon);
}

}  // namespace

CarryButtons CarryButtonsBuilder::Build(UIManager& hub) {
    CarryButtons buttons;
    // Without the walking controls both references come back empty, so the caller has to test them
    // before use.
    if (!hub.fpControlCV) return buttons;
    buttons.pickUpBtn = CarryButton(hub, "pickUpBtn", "PICK UP", T::kOrange, "Hand");
    buttons.dropBtn = CarryButton(hub, "dropBtn", "DROP", T::kGreen, "ArrowDown");
    return buttons;
}

}  // namespace bidtown
