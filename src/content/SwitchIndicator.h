#pragma once

#include "core/NQBehaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

namespace Orvane::Content {

// The on/off pill at the right end of a settings switch: a green track with its knob to the right when the switch is
// on, a grey one with the knob to the left when it is off. The settings tint a switch white or grey; this reads that
// tint, so the pill always says what the switch does now, in every language.
class SwitchIndicator : public NQBehaviour {
public:
    static constexpr float TRACK_WIDTH = 130;  // reference pixels
    static constexpr float TRACK_HEIGHT = 66;
    static constexpr float LANE = 200;  // the part of the switch kept free for the pill, at its right end

    // Adds the pill to `button`'s rectangle (whose image carries the switch's tint) and narrows its label to the rest.
    static SwitchIndicator* AddTo(Platform::Image& buttonImage);

    bool ShowsOn() const { return _on; }

protected:
    void LateUpdate() override;

private:
    void Show(bool on);

    Platform::Ref<Platform::Image> _switch;
    Platform::Ref<Platform::Image> _track;
    Platform::Ref<Platform::Image> _knob;
    bool _on = false;
    bool _shown = false;
};

}  // namespace Orvane::Content
