/*
 * Holds the one screen size of the process in two file-local integers; SetSize() clamps both, so
 * neither becomes zero or negative.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {
namespace {
int screenWidth = 1920;
int screenHeight = 1080;
}  // namespace

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }

void Screen::SetSize(int width, int height) {
    screenWidth = std::max(1, width);
    screenHeight = std::max(1, height);
}

void Screen::Reset() { SetSize(1920, 1080); }

}  // namespace engine
