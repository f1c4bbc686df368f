#include "customization/XpBar.h"

#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Orvane {

void XpBar::SetViews(Platform::Image* fillImg, Platform::Text* text) {
    _fillImg = fillImg;
    _text = text;
}

void XpBar::SetBar(int amount, int max, bool b) {
    _maxXP = max;
    SetXP(amount);
    gameObject()->SetActive(b);
}

void XpBar::SetXP(int amount) {
    // An objective of 0 would divide by zero: the bar reads empty instead.
    const float fill = _maxXP != 0 ? static_cast<float>(amount) / static_cast<float>(_maxXP) : 0.0f;
    if (_fillImg) _fillImg->SetFillAmount(fill);
    if (_text) _text->SetText(std::to_string(amount) + "/" + std::to_string(_maxXP));
}

}  // namespace Orvane
