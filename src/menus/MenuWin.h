#pragma once

#include "core/AMenu.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

namespace Orvane {

// The screen after a win; its button returns home. The win-unlock menu derives from it and replaces both hooks.
class MenuWin : public AMenu {
public:
    Platform::Ref<Platform::Button> bNext;

protected:
    // Wires the next button.
    void Start() override;
    // Makes `b` return home through an interstitial.
    virtual void SetNextButton(Platform::Button* b);

private:
    void OnNext();
};

}  // namespace Orvane
