#pragma once

#include "core/AMenu.h"
#include "menus/MenuNotice.h"
#include "platform/math/Color.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

namespace Orvane::Platform {
class Image;
}

namespace Orvane {

// The screen before a game: play, settings, customization and dice choice. While a new power waits to be seen the
// customize button pulses.
class MenuHome : public AMenu {
public:
    static constexpr float PULSE_SCALE = 1.1f;
    static constexpr float PULSE_DURATION = 0.5f;
    static constexpr Platform::Color PULSE_COLOR{0.7f, 0.4f, 0.9f, 1};

    Platform::Ref<Platform::Button> bPlay;
    Platform::Ref<Platform::Button> bSetting;
    Platform::Ref<Platform::Button> bCustom;
    Platform::Ref<Platform::Button> bChoice;
    // Says so when a button's screen is not in the game yet.
    Platform::Ref<MenuNotice> notice;

    static constexpr const char* DICE_MISSING_KEY = "HOME_DICE_SOON";

    // Set when the last win unlocked a feature; it takes effect the next time the menu is shown.
    bool NewPower() const { return _newPower; }
    void SetNewPower(bool value) { _newPower = value; }

    // Starts (true) or stops (false) the pulse of the customize button; stopping restores its colour and scale.
    void FeedbackCustomButton(bool value);
    // Stops the pulse and forgets the new power, if there is one.
    void ClearFeedback();

protected:
    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void OnPlay();
    void OnSetting();
    void OnCustom();
    void OnChoice();
    Platform::Image* CustomImage() const;
    void SayNotAvailable(const std::string& what, const char* key);

    bool _newPower = false;
};

}  // namespace Orvane
