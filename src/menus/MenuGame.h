#pragma once

#include "core/AMenu.h"
#include "dice/TutoFinger.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

namespace Orvane {

// The in-game overlay's menu: a button that abandons the game, and the tutorial finger on the first level.
class MenuGame : public AMenu {
public:
    Platform::Ref<Platform::Button> bBack;
    Platform::Ref<TutoFinger> tuto;

protected:
    void Start() override;
    void OnEnable() override;

private:
    void OnBack();
};

}  // namespace Orvane
