/*
 * Holds the drawing surface's size for the whole program, starting at the reference layout; a
 * refused size leaves both values unchanged.
 */
#include "platform/render/Screen.h"

namespace Orvane::Platform {

namespace {
int screenWidth = Screen::REFERENCE_WIDTH;
int screenHeight = Screen::REFERENCE_HEIGHT;
}  // namespace

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }

void Screen::SetSize(int width, int height) {
    if (width < 1 || height < 1) return;
    screenWidth = width;
    screenHeight = height;
}

}  // namespace Orvane::Platform
