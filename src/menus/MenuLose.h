#pragma once

#include "core/AMenu.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

namespace Orvane {

// The screen after a loss; its button returns home, where the play button starts the next attempt.
class MenuLose : public AMenu {
public:
    Platform::Ref<Platform::Button> bRetry;

protected:
    void Start() override;

private:
    void OnRetry();
};

}  // namespace Orvane
