#include "dice/ManaMeter.h"

#include <string>

namespace Orvane {

void ManaMeter::UpdateMeter(int mana, int manaMax) {
    // A panel with no capacity shows an empty gauge rather than a division by zero.
    if (_fill) _fill->SetFillAmount(manaMax > 0 ? static_cast<float>(mana) / static_cast<float>(manaMax) : 0.0f);
    if (_text) _text->SetText(std::to_string(mana) + "/" + std::to_string(manaMax));
}

}  // namespace Orvane
