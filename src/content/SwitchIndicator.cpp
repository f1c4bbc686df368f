/*
 * Adds a pill to a switch and keeps it in step with the switch's tint. AddTo lays out the pill and
 * stores the images; from then on LateUpdate compares the tint with the settings' on colour and
 * Show redraws on a change. The state flows one way, from tint to pill.
 */
#include "content/SwitchIndicator.h"

#include "content/MenuWidgets.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "services/SettingManager.h"

namespace Orvane::Content {

namespace {
constexpr Platform::Color TRACK_ON{0.2f, 0.7f, 0.4f, 1};
constexpr Platform::Color TRACK_OFF{0.45f, 0.47f, 0.52f, 1};
constexpr float KNOB_INSET = 6;
}  // namespace

SwitchIndicator* SwitchIndicator::AddTo(Platform::Image& buttonImage) {
    Platform::Transform& button = *buttonImage.transform();
    const float width = buttonImage.GetComponent<Platform::RectTransform>()->rect().width;
    if (Platform::Transform* label = button.Find("Label")) {
        auto* rect = label->gameObject()->GetComponent<Platform::RectTransform>();
        // A 780 wide switch leaves 580 for the label, shifted 100 left so that it starts at the
        // left edge.
        rect->SetSizeDelta({width - LANE, rect->sizeDelta().y});
        rect->SetAnchoredPosition({-LANE / 2, 0});
    }
    Platform::RectTransform* track =
        MenuWidgets::AddRect("State", button, {{1, 0.5f}, {TRACK_WIDTH, TRACK_HEIGHT}, 0});
    // Centres the 130 wide track in the 200 wide lane, 35 free on either side.
    track->SetAnchoredPosition({-LANE / 2, 0});
    auto* indicator = track->gameObject()->AddComponent<SwitchIndicator>();
    indicator->_switch = &buttonImage;
    indicator->_track = MenuWidgets::AddImage(*track, TRACK_OFF, false);
    const float knobSize = TRACK_HEIGHT - 2 * KNOB_INSET;
    Platform::RectTransform* knob = MenuWidgets::AddRect("Knob", *track->transform(), {{0.5f, 0.5f}, {knobSize, knobSize}, 0});
    indicator->_knob = MenuWidgets::AddImage(*knob, Platform::Color::white(), false);
    indicator->_knob->SetSprite(MenuWidgets::Disc());
    return indicator;
}

void SwitchIndicator::LateUpdate() {
    // An exact comparison: any tint other than COLOR_ON shows as off.
    if (_switch) Show(_switch->color == GameShell::SettingManager::COLOR_ON);
}

void SwitchIndicator::Show(bool on) {
    // _on starts false, so without _shown a switch that is off at first would never be drawn.
    if (_shown && on == _on) return;
    _shown = true;
    _on = on;
    if (_track) _track->color = on ? TRACK_ON : TRACK_OFF;
    if (auto* knob = _knob ? _knob->GetComponent<Platform::RectTransform>() : nullptr) {
        // 65 - 33 = 32 either way. The 54 wide knob then ends 59 from the centre, 6 short of the
        // track's end.
        const float travel = TRACK_WIDTH / 2 - TRACK_HEIGHT / 2;
        knob->SetAnchoredPosition({on ? travel : -travel, 0});
    }
}

}  // namespace Orvane::Content
