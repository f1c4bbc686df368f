/*
 * Checks whether a button can be pressed and then taps it through UiTestDriver, logging the reason
 * for any refusal.
 */
#include "platform/ui/ButtonPress.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTestDriver.h"

namespace Orvane::Platform {

namespace {
// Always returns false, so that Press can log and leave in one statement.
bool Refuse(const Button& button, const char* reason) {
    Log::Debug("ui", "cannot press " + button.gameObject()->name() + ": " + reason);
    return false;
}
}  // namespace

// The null check comes first because Refuse reads the button's object for its name. The remaining
// checks run before the tap, so a refusal by any of them sends no pointer event.
bool ButtonPress::Press(const Button* button) {
    if (button == nullptr) {
        Log::Debug("ui", "cannot press a button that does not exist");
        return false;
    }
    if (!button->isActiveAndEnabled()) return Refuse(*button, "it is not shown");
    if (!button->interactable()) return Refuse(*button, "it is not interactable");
    // A menu wires its buttons at its first frame on screen: pressed before that, nothing would happen.
    if (button->onClick.Count() == 0) return Refuse(*button, "nothing listens to its clicks yet");
    const auto* rect = button->gameObject()->GetComponent<RectTransform>();
    if (rect == nullptr) return Refuse(*button, "it has no place on screen");
    // Only the tap itself can tell whether another object lies on top.
    if (!UiTestDriver::Tap(*rect)) return Refuse(*button, "something else covers its centre");
    return true;
}

}  // namespace Orvane::Platform
