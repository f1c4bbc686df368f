#pragma once

#include <vector>

#include "core/Game.h"
#include "core/NQBehaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Orvane {

// A button that locks itself for a few seconds after each press: its fill images show the time coming back, its
// transparent images dim while it cools down. A change of the game's state ends the cooldown at once.
class ButtonCooldown : public NQBehaviour {
public:
    static constexpr float DIM = 1.5f;

    float _cooldown = 5;
    bool _resetOnStateChange = true;
    std::vector<Platform::Ref<Platform::Image>> _imagesFill;
    std::vector<Platform::Ref<Platform::Image>> _imagesTransparent;

    bool CoolingDown() const { return _coolingDown; }
    float Elapsed() const { return _time; }

    void OnClickCooldown();
    void ResetCooldown(Game::States state);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetClickable(bool clickable);

    Platform::Ref<Platform::Button> _button;
    float _time = 0;
    bool _coolingDown = false;
};

}  // namespace Orvane
