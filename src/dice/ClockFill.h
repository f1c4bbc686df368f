#pragma once

#include "core/NQBehaviour.h"
#include "platform/scene/Ref.h"

namespace Orvane {

namespace Platform {
class Image;
}
class Clock;

// Shows a clock's progress as the fill of an image.
class ClockFill : public NQBehaviour {
public:
    ClockFill() = default;
    ClockFill(const ClockFill& other);

    void SetFillImg(Platform::Image* image);
    void SetClock(Clock* clock);

protected:
    void Update() override;

private:
    Platform::Ref<Platform::Image> _fillImg;
    Platform::Ref<Clock> _clock;
};

}  // namespace Orvane
