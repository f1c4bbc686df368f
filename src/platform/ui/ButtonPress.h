#pragma once

namespace Orvane::Platform {

class Button;

// Presses a button the way a person does: pointer down and up at its centre on screen, through the scene's pointer
// dispatch (so the button is pressed only if a person's tap there would press it). The player bot and tests use it.
class ButtonPress {
public:
    // False, with the reason in the log, and nothing pressed when the button is none, not shown, not interactable, not
    // listened to (yet), or covered at its centre by something else. The reason is logged at debug level: a bot simply
    // tries again at the next frame.
    static bool Press(const Button* button);
};

}  // namespace Orvane::Platform
