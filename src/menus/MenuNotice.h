#pragma once

#include <string>

#include "core/NQBehaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Orvane {

// A line over a menu telling the player that what they pressed is not there yet: it shows the text of a language key
// at once, stays a moment and fades out with its band by itself. A second press starts it afresh. Its object starts
// hidden.
class MenuNotice : public NQBehaviour {
public:
    static constexpr float SHOW_SECONDS = 1.6f;
    static constexpr float FADE_SECONDS = 0.5f;

    Platform::Ref<Platform::Text> label;
    Platform::Ref<Platform::Image> band;  // may be none

    void Show(const std::string& key);
    bool IsShowing() const { return gameObject()->activeSelf(); }

private:
    void SetOpacity(float opacity);

    float _labelAlpha = -1;  // the authored alphas, read at the first show
    float _bandAlpha = -1;
};

}  // namespace Orvane
