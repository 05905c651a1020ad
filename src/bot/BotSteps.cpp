/*
 * Turns stick pushes and view drags into script lines, numbers rounded to three decimals, and
 * appends them through Add for later play.
 */
#include "src/bot/BotSteps.h"

#include "engine/platform/NumberText.h"

namespace bidtown {

namespace {

std::string Num(float v) { return engine::NumberText::Format(engine::NumberText::Round(v, 3)); }

}  // namespace

void BotSteps::Stick(engine::Vector2 push, float seconds) {
    Add("finger 1 stick " + Num(push.x) + " " + Num(push.y) + " " + Num(seconds));
}

void BotSteps::Look(float dx) { Add("look " + Num(dx) + " 0"); }

}  // namespace bidtown
