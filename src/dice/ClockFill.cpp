/*
 * Copies the clock's elapsed fraction into the image's fill amount on each update, doing nothing
 * while either one is missing.
 */
#include "dice/ClockFill.h"

#include "dice/Clock.h"
#include "platform/ui/Image.h"

namespace Orvane {

ClockFill::ClockFill(const ClockFill& other) = default;

void ClockFill::SetFillImg(Platform::Image* image) { _fillImg = image; }

void ClockFill::SetClock(Clock* clock) { _clock = clock; }

void ClockFill::Update() {
    if (_fillImg && _clock) _fillImg->SetFillAmount(_clock->Ratio());
}

}  // namespace Orvane
