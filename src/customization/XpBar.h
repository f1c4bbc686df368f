#pragma once

#include "core/NQBehaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Orvane {

// A fill bar with an "amount/objective" label.
class XpBar : public NQBehaviour {
public:
    void SetViews(Platform::Image* fillImg, Platform::Text* text);

    // Sets the objective and the amount, then shows the bar when `b`, hides it otherwise.
    void SetBar(int amount, int max, bool b);
    void SetXP(int amount);
    void SetMaxXP(int max) { _maxXP = max; }

    int maxXP() const { return _maxXP; }
    Platform::Image* fillImg() const { return _fillImg.Get(); }
    Platform::Text* text() const { return _text.Get(); }

private:
    Platform::Ref<Platform::Image> _fillImg;
    Platform::Ref<Platform::Text> _text;
    int _maxXP = 100;
};

}  // namespace Orvane
