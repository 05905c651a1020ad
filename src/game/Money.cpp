/*
 * Rounds dollar amounts to cents, and does so again before formatting them.
 */
#include "src/game/Money.h"

#include "engine/platform/NumberText.h"

namespace bidtown {

float Money::Cents(float dollars) { return engine::NumberText::Round(dollars, 2); }

std::string Money::Text(float dollars) { return engine::NumberText::Format(Cents(dollars)); }

}  // namespace bidtown
