/*
 * Shows posted player notices in a band that a tap closes. Build creates the widgets hidden,
 * Update compares the posted list with the count already seen and fills and shows the band when it
 * has grown, and Dismiss hides it. Two indices into that list are the only memory of what was
 * shown and closed.
 */
#include "content/NoticeBanner.h"

#include <string>
#include <vector>

#include "content/MenuWidgets.h"
#include "platform/base/PlayerNotice.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Orvane::Content {

namespace {
// Above the menus (10) and the reward pop-up (20).
constexpr int SORTING_ORDER = 100;
constexpr const char* DISMISS_HINT = "(tap to close)";
}  // namespace

NoticeBanner* NoticeBanner::Build() {
    Platform::RectTransform* canvas = MenuWidgets::AddCanvas("NoticeBanner", SORTING_ORDER);
    Platform::RectTransform* band =
        MenuWidgets::AddRect("Band", *canvas->transform(), {{0.5f, 0.78f}, {1200, 420}, 40});
    MenuWidgets::AddImage(*band, {0.5f, 0.08f, 0.08f, 0.94f}, true);
    band->gameObject()->AddComponent<Platform::Button>();
    Platform::RectTransform* labelRect =
        MenuWidgets::AddRect("Label", *band->transform(), {{0.5f, 0.5f}, {1140, 380}, 40});
    auto* label = labelRect->gameObject()->AddComponent<Platform::Text>();
    label->color = Platform::Color::white();
    label->fontSize = 40;
    label->alignment = Platform::TextAnchor::MiddleCenter;
    label->raycastTarget = false;

    // The component sits on the canvas, not on the band, so hiding the band does not deactivate
    // the object whose Update has to show it again.
    auto* banner = canvas->gameObject()->AddComponent<NoticeBanner>();
    banner->_label = label;
    banner->_band = band->gameObject();
    band->GetComponent<Platform::Button>()->onClick.Add([banner] { banner->Dismiss(); });
    band->gameObject()->SetActive(false);
    return banner;
}

bool NoticeBanner::IsShown() const { return _band && _band->activeSelf(); }

void NoticeBanner::Update() {
    const std::vector<std::string>& posted = Platform::PlayerNotice::Posted();
    if (posted.size() <= _seen || !_band || !_label) return;
    // Notices the player has not closed yet stay, above the new ones.
    std::string text;
    // With two notices closed and four posted, this lists the third and fourth.
    for (size_t i = _firstShown; i < posted.size(); ++i) text += posted[i] + "\n";
    _label->SetText(text + DISMISS_HINT);
    _seen = posted.size();
    _band->SetActive(true);
}

void NoticeBanner::Dismiss() {
    // Taken from _seen, not from the current list, so a notice posted since the last Update still
    // appears.
    _firstShown = _seen;
    if (_band) _band->SetActive(false);
}

}  // namespace Orvane::Content
