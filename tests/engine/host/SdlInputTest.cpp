/*
 * Feeds hand-made SDL wheel events to SdlInput and checks that they scroll the view under the
 * pointer and leave it alone when the pointer is elsewhere. Handle takes the event and
 * ProcessQueued lets the UI act on it, so both must run before the offset is read.
 */
#include "engine/host/SdlInput.h"

#include <SDL2/SDL.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UISystem.h"
#include "support/GlTest.h"

namespace {

using namespace engine;

class SdlInputTest : public testing_support::GlTest {};

// Fills the whole-notch field and the precise one. The cast drops fractions, so half a notch would
// give y 0 but preciseY 0.5.
SDL_Event Wheel(float notchesY, int mouseX, int mouseY, bool flipped = false) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = static_cast<Sint32>(notchesY);
    e.wheel.preciseY = notchesY;
    e.wheel.mouseX = mouseX;
    e.wheel.mouseY = mouseY;
    e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    return e;
}

TEST_F(SdlInputTest, MouseWheelScrollsTheViewUnderTheMouse) {
    UISystem& ui = UISystem::Get();
    ui.SetScreenSize({kWidth, kHeight});
    Canvas* canvas = UIBuilder::ScreenCanvas("Canvas");
    // A list on the left half of the window; the right half is empty.
    ScrollView* scroll = UIBuilder::ScrollView(canvas, {.anchor = {Vector2(0.0f), Vector2(0.5f, 1.0f)}});
    // Twenty rows of 100 give the list room to move, so its end doesn't cut the offsets short.
    for (int i = 0; i < 20; ++i) UIBuilder::Image(scroll->content, {.size = Vector2(0, 100)});
    canvas->Rebuild();
    // The window belongs to the GL context that is current in the fixture.
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    ASSERT_NE(window, nullptr);
    SdlInput input;

    input.Handle(Wheel(-2.0f, 40, 20), window);  // towards the user: down the list
    ui.ProcessQueued();
    EXPECT_NEAR(scroll->ScrollOffset().y, 2 * scroll->wheelStep, 0.01f);
    // The flipped flag reverses the sign, so -1 counts as one notch up and the offset drops from
    // two steps to one.
    input.Handle(Wheel(-1.0f, 40, 20, true), window);  // "natural" scrolling turns the other way
    ui.ProcessQueued();
    EXPECT_NEAR(scroll->ScrollOffset().y, scroll->wheelStep, 0.01f);
    input.Handle(Wheel(-1.0f, 300, 20), window);  // over nothing
    ui.ProcessQueued();
    EXPECT_NEAR(scroll->ScrollOffset().y, scroll->wheelStep, 0.01f);
}

}  // namespace
