#pragma once

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/services/LocalAdSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Orvane::Platform {

// A full-screen card of the local advertisement network on its own canvas: a dark cover over the frozen game (it
// takes every pointer), a panel with the "Advertisement" mark, a title and a text, a countdown line with a bar, and a
// close button in the upper right corner.
struct AdCardView {
    Ref<GameObject> root;
    Ref<Text> countdown;
    Ref<Image> bar;  // fills as the countdown runs
    Ref<Button> close;

    static AdCardView Build(Transform& parent, const LocalAdSettings::Card& card, int sortingOrder);
    void ShowCountdown(const std::string& text, float progress);
    void ShowClose(bool shown);
    void Destroy();
};

// The banner: a strip along the bottom of the screen showing a line of text; it can be pressed.
struct AdBannerView {
    Ref<GameObject> root;
    Ref<Button> button;

    static constexpr float HEIGHT = 170;  // reference units, under the game's bottom row of controls

    static AdBannerView Build(Transform& parent, const std::string& text, int sortingOrder);
    void SetShown(bool shown);
};

}  // namespace Orvane::Platform
