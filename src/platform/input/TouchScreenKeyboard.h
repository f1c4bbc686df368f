#pragma once

#include <memory>
#include <string>

namespace Orvane::Platform {

enum class KeyboardType { Default, ASCIICapable, NumbersAndPunctuation, URL, NumberPad, PhonePad, NamePhonePad, EmailAddress };

struct KeyboardRequest {
    std::string text;
    KeyboardType type = KeyboardType::Default;
    bool autocorrection = true;
    bool multiline = false;
    bool secure = false;
    bool alert = false;
    std::string placeholder;
    int characterLimit = 0;  // 0: no limit
};

// An on-screen text entry. It stays active until the player confirms, cancels or leaves it.
class TouchScreenKeyboard {
public:
    enum class Status { Visible, Done, Canceled, LostFocus };

    // None when no keyboard can be shown right now (another one is open).
    static std::shared_ptr<TouchScreenKeyboard> Open(const KeyboardRequest& request);
    // The keyboard currently shown, if any (the window backend feeds it typed text; tests drive it directly).
    static std::shared_ptr<TouchScreenKeyboard> Current();

    const KeyboardRequest& request() const { return _request; }
    const std::string& text() const { return _text; }
    bool active() const { return _status == Status::Visible; }
    Status status() const { return _status; }

    // Typing replaces the text, cut to the character limit (counted in UTF-8 code points).
    void SetText(std::string text);
    void Confirm() { Close(Status::Done); }
    void Cancel() { Close(Status::Canceled); }
    void LoseFocus() { Close(Status::LostFocus); }

    explicit TouchScreenKeyboard(KeyboardRequest request);

private:
    void Close(Status status);

    KeyboardRequest _request;
    std::string _text;
    Status _status = Status::Visible;
};

}  // namespace Orvane::Platform
