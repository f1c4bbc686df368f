#pragma once

#include "core/NQBehaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Orvane {

// The mana gauge of a customization panel: a filled image and a "mana/max" label.
class ManaMeter : public NQBehaviour {
public:
    void SetFill(Platform::Image* fill) { _fill = fill; }
    void SetText(Platform::Text* text) { _text = text; }

    void UpdateMeter(int mana, int manaMax);

private:
    Platform::Ref<Platform::Image> _fill;
    Platform::Ref<Platform::Text> _text;
};

}  // namespace Orvane
