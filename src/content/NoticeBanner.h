#pragma once

#include <cstddef>

#include "core/NQBehaviour.h"
#include "platform/scene/Ref.h"

namespace Orvane::Platform {
class Text;
}

namespace Orvane::Content {

// A band near the top of the screen, above every menu, that shows what the player must know about their progress
// (PlayerNotice: not being saved and why, or a saved value that could not be read). It appears when a notice is
// posted, before or during play, and a tap on it puts it away until the next one.
class NoticeBanner : public NQBehaviour {
public:
    static NoticeBanner* Build();

    bool IsShown() const;
    const Platform::Text* label() const { return _label.Get(); }

protected:
    void Update() override;

private:
    void Dismiss();

    Platform::Ref<Platform::Text> _label;
    Platform::Ref<Platform::GameObject> _band;
    size_t _seen = 0;        // notices already shown
    size_t _firstShown = 0;  // the oldest notice not closed yet
};

}  // namespace Orvane::Content
