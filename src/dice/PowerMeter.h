#pragma once

#include "core/NQSingleton.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace Orvane {

// A gauge that fills and empties over and over; freezing it shakes its panel and holds the fill for a while.
class PowerMeter : public NQSingleton<PowerMeter> {
public:
    static constexpr float CYCLE_LENGTH = 1;

    void SetFillImg(Platform::Image* fillImg) { _fillImg = fillImg; }

    // The current fill, 0 to 1.
    float GetPowerMultiplier() const;
    void FreezeMeter(float time);

protected:
    void OnEnable() override;

private:
    Platform::Ref<Platform::Image> _fillImg;
    Platform::Tween _fillTween;
};

}  // namespace Orvane
