/*
 * Builds the card and banner objects of the local advertisement network and hands their changing
 * parts back as references. Both Build functions start with a canvas under the given parent, fill
 * it through LocalAdWidgets and return a small struct whose root is that canvas object. The later
 * calls only touch the parts kept in the struct, so fixed texts such as the title are not held.
 * Handling presses on the close and banner buttons is left to the holder of the view.
 */
#include "platform/services/LocalAdViews.h"

#include <algorithm>

#include "platform/services/LocalAdWidgets.h"
#include "platform/ui/RectTransform.h"

namespace Orvane::Platform {

namespace {
using W = LocalAdWidgets;
const Color BANNER{0.16f, 0.36f, 0.78f, 1};
}  // namespace

AdCardView AdCardView::Build(Transform& parent, const LocalAdSettings::Card& card, int sortingOrder) {
    RectTransform* canvas = W::AddCanvas(parent, "AdCard", sortingOrder);
    W::AddImage(*W::AddFill("Cover", *canvas->transform()), W::COVER, true);

    RectTransform* panel = W::AddRect("Panel", *canvas->transform(), {0.5f, 0.5f}, {1040, 1500});
    W::AddImage(*panel, W::PANEL, true);
    W::AddText("Mark", *panel->transform(), {0.5f, 0.93f}, {900, 90}, "Advertisement", 44, W::MUTED,
               FontStyle::Normal);
    Text* title = W::AddText("Title", *panel->transform(), {0.5f, 0.75f}, {940, 300}, card.title, 96, W::ACCENT,
                             FontStyle::Bold);
    // The font size may drop from 96 to 40 so that a long title still fits its 940 by 300 box.
    title->resizeTextForBestFit = true;
    title->resizeTextMaxSize = 96;
    title->resizeTextMinSize = 40;
    Text* body = W::AddText("Text", *panel->transform(), {0.5f, 0.45f}, {900, 560}, card.text, 62, Color::white(),
                            FontStyle::Normal);
    body->resizeTextForBestFit = true;
    body->resizeTextMaxSize = 62;
    body->resizeTextMinSize = 30;

    AdCardView view;
    view.root = canvas->gameObject();
    view.countdown =
        W::AddText("Countdown", *panel->transform(), {0.5f, 0.16f}, {900, 100}, "", 56, W::MUTED, FontStyle::Bold);
    RectTransform* track = W::AddRect("Track", *panel->transform(), {0.5f, 0.08f}, {840, 36});
    W::AddImage(*track, W::TRACK, false);
    view.bar = W::AddImage(*W::AddFill("Bar", *track->transform()), W::ACCENT, false);
    view.bar->type = Image::Type::Filled;
    view.bar->fillMethod = Image::FillMethod::Horizontal;
    view.bar->SetFillAmount(0);

    // Parented to the canvas rather than the panel, so the anchor is a fraction of the whole
    // screen, not of the card.
    view.close = W::AddCloseButton(*canvas->transform(), {0.9f, 0.94f}, 170);
    return view;
}

// A progress outside 0 to 1 is clamped, so 1.2 shows a full bar.
void AdCardView::ShowCountdown(const std::string& text, float progress) {
    if (countdown) countdown->SetText(text);
    if (bar) bar->SetFillAmount(std::clamp(progress, 0.0f, 1.0f));
}

void AdCardView::ShowClose(bool shown) {
    if (close) close->gameObject()->SetActive(shown);
}

// Clearing the reference after the request makes a second call do nothing.
void AdCardView::Destroy() {
    if (root) Object::Destroy(root.Get());
    root.Reset();
}

AdBannerView AdBannerView::Build(Transform& parent, const std::string& text, int sortingOrder) {
    RectTransform* canvas = W::AddCanvas(parent, "AdBanner", sortingOrder);
    RectTransform* strip = W::AddRect("Banner", *canvas->transform(), {0.5f, 0}, {1100, HEIGHT - 20});
    // With the pivot on its lower edge, the strip's offset is its gap to the screen's bottom:
    // HEIGHT 170 gives a strip 150 tall, from 10 to 160 units up.
    strip->SetPivot({0.5f, 0});
    strip->SetAnchoredPosition({0, 10});
    Image* face = W::AddImage(*strip, BANNER, true);
    W::AddText("Text", *strip->transform(), {0.5f, 0.5f}, {1060, HEIGHT - 30}, text, 54, Color::white(),
               FontStyle::Bold)
        ->resizeTextForBestFit = true;
    AdBannerView view;
    view.root = canvas->gameObject();
    view.button = strip->gameObject()->AddComponent<Button>();
    view.button->targetGraphic = face;
    return view;
}

void AdBannerView::SetShown(bool shown) {
    if (root) root->SetActive(shown);
}

}  // namespace Orvane::Platform
