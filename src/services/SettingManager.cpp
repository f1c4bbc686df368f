/*
 * Runs the settings panel: it decides which buttons exist for the player, connects them, and
 * passes each press on to the service concerned. Awake shows or hides the switches from the
 * configuration; Start adds the language button, hides the group if nothing in it is shown, and
 * connects the handlers. The player's switches live in the data manager, so a handler toggles
 * there first, then lets the sound or vibration service react, and last redraws the tints. Without
 * a service root neither step runs and the buttons stay unconnected.
 */
#include "services/SettingManager.h"

#include "platform/base/BuildInfo.h"
#include "platform/render/Screen.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "services/AdsManager.h"
#include "services/I18nManager.h"
#include "services/NQDataManager.h"
#include "services/NQManager.h"
#include "services/SoundManager.h"
#include "services/VibrationManager.h"

namespace Orvane::GameShell {

Platform::Ref<SettingManager> SettingManager::_current;

SettingManager* SettingManager::Current() { return _current.Get(); }

namespace {
void ShowButton(const Platform::Ref<Platform::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}
// Reads the button's own active flag, not that of its parents, so the answer holds while the panel
// itself is hidden. Show relies on this when it tints before activating the content.
bool Shown(const Platform::Ref<Platform::Button>& button) { return button && button->gameObject()->activeSelf(); }

// Every button of the panel clicks audibly.
void Wire(const Platform::Ref<Platform::Button>& button, SettingManager* panel, void (SettingManager::*handler)()) {
    if (!button) return;
    button->onClick.Add([] { SoundManager::Effect("UIButton", 1.5f); });
    button->onClick.Add(panel, handler);
}
}  // namespace

// The language button starts hidden, because the number of languages is asked for in Start.
void SettingManager::Awake() {
    NQManager* root = Root();
    if (root == nullptr) return;
    _current = this;
    UpdateCanvasScaler();
    const NQConfig& config = root->config();
    ShowButton(bSoundEffect, config.SoundEffect);
    ShowButton(bSoundMusic, config.SoundMusic);
    ShowButton(bVibration, config.Vibration);
    ShowButton(bLang, false);
    if (tVersion) {
        // With game version 1.2, sdk 3.4 and player sample b the text reads "v1.2  sdk3.4 (b)";
        // without a sample the brackets are left out.
        std::string version = std::string("v") + Platform::GAME_VERSION + "  sdk" + NQConfig::VERSION;
        const NQDataManager* data = root->dataManager();
        if (data != nullptr && data->HasPlayerSample()) version += " (" + data->GetPlayerSample() + ")";
        tVersion->SetText(version);
    }
    // Connected directly and not through Wire, so a tap on the version adds no click sound.
    if (bVersion) bVersion->onClick.Add(this, &SettingManager::OnVersion);
}

void SettingManager::Start() {
    if (Root() == nullptr) return;
    const I18nManager* i18n = I18nManager::Instance();
    // One language leaves nothing to switch to, so the button stays hidden and unconnected.
    if (i18n != nullptr && i18n->Languages().size() > 1 && bLang) {
        ShowButton(bLang, true);
        ShowFlag();
        Wire(bLang, this, &SettingManager::OnLang);
    }
    // Has to follow the language step above: if the language button is the one shown button, the
    // group must stay visible for it.
    if (panelBts)
        panelBts->SetActive(Shown(bSoundEffect) || Shown(bSoundMusic) || Shown(bVibration) || Shown(bLang));
    Wire(bClose, this, &SettingManager::Hide);
    Wire(bCloseBlackBG, this, &SettingManager::Hide);
    Wire(bDataPrivacy, this, &SettingManager::OnDataPrivacy);
    Wire(bSoundEffect, this, &SettingManager::OnSoundEffect);
    Wire(bSoundMusic, this, &SettingManager::OnSoundMusic);
    Wire(bVibration, this, &SettingManager::OnVibration);
    RefreshTints();
}

void SettingManager::OnDestroy() {
    if (_current == this) _current = nullptr;
    BaseManager::OnDestroy();
}

// Scaling and tints are brought up to date before the panel appears, since the screen's shape and
// the player's switches may have changed while it was hidden.
void SettingManager::Show() {
    if (!content) return;
    UpdateCanvasScaler();
    RefreshTints();
    content->SetActive(true);
}

void SettingManager::Hide() {
    if (content) content->SetActive(false);
}

void SettingManager::UpdateCanvasScaler() {
    Platform::Canvas* canvas = gameObject()->GetComponentInChildren<Platform::Canvas>(true);
    // A 1920 by 1080 screen gets 0.69; a 1080 by 1920 or a square one gets 0.
    if (canvas != nullptr)
        canvas->matchWidthOrHeight = Platform::Screen::width() > Platform::Screen::height() ? 0.69f : 0.0f;
}

// The tint follows the player's choice in the data manager, so it must be called after a toggle.
// Hidden buttons are skipped, and without a data manager the colors stay as they are.
void SettingManager::RefreshTints() {
    const NQManager* root = Root();
    const NQDataManager* data = root != nullptr ? root->dataManager() : nullptr;
    if (data == nullptr) return;
    const auto tint = [](const Platform::Ref<Platform::Button>& button, bool on) {
        if (!Shown(button)) return;
        if (auto* image = button->GetComponent<Platform::Image>()) image->color = on ? COLOR_ON : COLOR_OFF;
    };
    tint(bSoundEffect, data->GetSoundEffect());
    tint(bSoundMusic, data->GetSoundMusic());
    tint(bVibration, data->GetVibration());
}

void SettingManager::OnSoundEffect() {
    NQDataManager* data = Root() != nullptr ? Root()->dataManager() : nullptr;
    if (data == nullptr) return;
    data->ToggleSoundEffect();
    // Switched off, what still plays stops at once.
    if (SoundManager* sound = SoundManager::Current(); sound != nullptr && !sound->CanEffect()) sound->StopAllEffects();
    RefreshTints();
}

void SettingManager::OnSoundMusic() {
    NQDataManager* data = Root() != nullptr ? Root()->dataManager() : nullptr;
    if (data == nullptr) return;
    // The toggle comes first because CheckStartStopMusic reads the new value to choose between
    // resuming and pausing.
    data->ToggleSoundMusic();
    if (SoundManager* sound = SoundManager::Current()) sound->CheckStartStopMusic();
    RefreshTints();
}

void SettingManager::OnVibration() {
    NQDataManager* data = Root() != nullptr ? Root()->dataManager() : nullptr;
    if (data == nullptr) return;
    data->ToggleVibration();
    // Switching vibration on is felt at once.
    if (VibrationManager* vibration = VibrationManager::Current()) vibration->LightImpact(0.03f, "");
    RefreshTints();
}

void SettingManager::OnLang() {
    I18nManager* i18n = I18nManager::Instance();
    if (i18n == nullptr) return;
    // The flag is fetched after the change, or it would show the language just left.
    i18n->NextLanguages();
    ShowFlag();
}

void SettingManager::ShowFlag() {
    const I18nManager* i18n = I18nManager::Instance();
    if (iLangFlag && i18n != nullptr) iLangFlag->SetSprite(i18n->GetCurrentStrite());
}

void SettingManager::OnDataPrivacy() {
    if (AdsManager* ads = AdsManager::Current()) ads->DisplayGDPR();
}

void SettingManager::OnVersion() {
    // Unscaled time keeps the double tap independent of the speed of game time. The first tap
    // can't count as a second one, because the last click starts at -1000.
    const float now = Platform::Time::unscaledTime();
    if (now - _versionLastClick < VERSION_DOUBLE_TAP) {
        if (AdsManager* ads = AdsManager::Current(); ads != nullptr && ads->mediation) ads->mediation->ShowMediationDebugger();
    }
    // Stored after each tap, also after one that opened the debugger: taps at 10.0, 10.2 and 10.4
    // seconds open it on the second and again on the third.
    _versionLastClick = now;
}

}  // namespace Orvane::GameShell
