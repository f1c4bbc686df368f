#pragma once

#include "core/NQBehaviour.h"

namespace Orvane::Content {

// A menu's card grows into place each time the menu is shown, in real time (an advertisement stops game time).
class MenuAppear : public NQBehaviour {
public:
    static constexpr float DEFAULT_DURATION = 0.25f;
    static constexpr float DEFAULT_FROM_SCALE = 0.85f;

    float duration = DEFAULT_DURATION;
    float fromScale = DEFAULT_FROM_SCALE;

protected:
    void OnEnable() override;
};

}  // namespace Orvane::Content
