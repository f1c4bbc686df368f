#pragma once

#include "platform/math/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/BaseManager.h"

namespace Orvane::Platform {
class Canvas;
class Image;
}  // namespace Orvane::Platform

namespace Orvane::GameShell {

// The settings panel: switches for sound effects, music and vibration (each shown when the configuration offers it),
// the language button (with two or more languages), the privacy page and the version text.
class SettingManager : public BaseManager {
public:
    static constexpr Platform::Color COLOR_ON{1, 1, 1, 1};
    static constexpr Platform::Color COLOR_OFF{0.7f, 0.7f, 0.7f, 1};
    // Two taps on the version closer than this open the mediation's debugger.
    static constexpr float VERSION_DOUBLE_TAP = 0.3f;

    Platform::Ref<Platform::GameObject> content;
    Platform::Ref<Platform::Button> bClose;
    Platform::Ref<Platform::Button> bCloseBlackBG;
    Platform::Ref<Platform::Button> bDataPrivacy;
    Platform::Ref<Platform::Button> bSoundEffect;
    Platform::Ref<Platform::Button> bSoundMusic;
    Platform::Ref<Platform::Button> bVibration;
    Platform::Ref<Platform::Button> bLang;
    Platform::Ref<Platform::GameObject> panelBts;
    Platform::Ref<Platform::Text> tVersion;
    Platform::Ref<Platform::Button> bVersion;
    // The image of the language button that shows the current flag.
    Platform::Ref<Platform::Image> iLangFlag;

    static SettingManager* Current();

    int ExecutionOrder() const override { return -10; }

    void Show();
    void Hide();
    bool IsShown() const { return content && content->activeSelf(); }
    void UpdateCanvasScaler();

    // The tint of each shown switch from the player's switches.
    void RefreshTints();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnSoundEffect();
    void OnSoundMusic();
    void OnVibration();
    void OnLang();
    void OnDataPrivacy();
    void OnVersion();
    void ShowFlag();

    float _versionLastClick = -1000;

    static Platform::Ref<SettingManager> _current;
};

}  // namespace Orvane::GameShell
