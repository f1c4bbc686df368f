/*
 * Keeps the state of an on-screen text entry and allows one active entry at a time. Open registers
 * the new keyboard, and Current finds it until it is closed or released.
 */
#include "platform/input/TouchScreenKeyboard.h"

namespace Orvane::Platform {

namespace {
// Weak, so a keyboard its holders have dropped does not block the next Open.
std::weak_ptr<TouchScreenKeyboard> current;

// Continuation bytes stay with their lead byte, so a cut never splits a character: "éa" with limit
// 1 keeps 2 bytes.
size_t ByteLengthOfCodePoints(const std::string& text, int limit) {
    size_t bytes = 0;
    for (int points = 0; bytes < text.size() && points < limit; ++points) {
        ++bytes;
        while (bytes < text.size() && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) ++bytes;
    }
    return bytes;
}
}  // namespace

TouchScreenKeyboard::TouchScreenKeyboard(KeyboardRequest request) : _request(std::move(request)) {
    SetText(_request.text);
}

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Open(const KeyboardRequest& request) {
    if (auto shown = current.lock(); shown && shown->active()) return nullptr;
    auto keyboard = std::make_shared<TouchScreenKeyboard>(request);
    current = keyboard;
    return keyboard;
}

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Current() {
    auto shown = current.lock();
    return shown && shown->active() ? shown : nullptr;
}

void TouchScreenKeyboard::SetText(std::string text) {
    if (_request.characterLimit > 0) text.resize(ByteLengthOfCodePoints(text, _request.characterLimit));
    _text = std::move(text);
}

void TouchScreenKeyboard::Close(Status status) {
    // The first closing status stands.
    if (_status == Status::Visible) _status = status;
}

}  // namespace Orvane::Platform
