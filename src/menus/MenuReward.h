#pragma once

#include <functional>

#include "core/AMenu.h"
#include "platform/resources/Sprite.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Orvane {

// The pop-up of the customization screen that trades a rewarded advertisement for extra stock or mana.
class MenuReward : public AMenu {
public:
    Platform::Ref<Platform::Button> bReward;
    Platform::Ref<Platform::Button> bBack;
    Platform::Ref<Platform::Button> bBackground;

    // Scene values: the image of what is rewarded and the label of the amount.
    void SetViews(Platform::Image* img, Platform::Text* text);
    Platform::Image* img() const { return _img.Get(); }
    Platform::Text* text() const { return _text.Get(); }

    // Shows `sprite` and the amount ("+∞" for -1, else "+" and the value), and keeps `action` as what the next watched
    // advertisement grants. The caller shows the pop-up first.
    void SetMenuReward(Platform::Sprite* sprite, int value, std::function<void()> action);

protected:
    void Awake() override;

private:
    void OnReward();
    // Back to the customization menu, without reward.
    void Close();

    Platform::Ref<Platform::Image> _img;
    Platform::Ref<Platform::Text> _text;
    std::function<void()> _rewardAction;
};

}  // namespace Orvane
