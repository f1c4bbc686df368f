#include "platform/services/LocalAdViews.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Orvane::Platform {

namespace {
const Color COVER{0.02f, 0.02f, 0.05f, 0.93f};
const Color PANEL{0.11f, 0.13f, 0.22f, 1};
const Color ACCENT{0.36f, 0.85f, 0.62f, 1};
const Color MUTED{0.72f, 0.75f, 0.85f, 1};
const Color TRACK{0.05f, 0.06f, 0.1f, 1};
const Color CLOSE{0.92f, 0.92f, 0.95f, 1};
const Color CLOSE_TEXT{0.1f, 0.1f, 0.14f, 1};
const Color BANNER{0.16f, 0.36f, 0.78f, 1};

RectTransform* AddCanvas(Transform& parent, const char* name, int sortingOrder) {
    GameObject* object = GameObject::Create(name, &parent);
    auto* rect = object->AddComponent<RectTransform>();
    object->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    object->GetComponent<Canvas>()->FitScreen();
    return rect;
}

RectTransform* AddRect(const char* name, Transform& parent, Vector2 anchor, Vector2 size) {
    auto* rect = GameObject::Create(name, &parent)->AddComponent<RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta(size);
    return rect;
}

Image* AddImage(RectTransform& rect, const Color& color, bool blocksPointers) {
    auto* image = rect.gameObject()->AddComponent<Image>();
    image->color = color;
    image->raycastTarget = blocksPointers;
    return image;
}

Text* AddText(const char* name, Transform& parent, Vector2 anchor, Vector2 size, const std::string& text,
              int fontSize, const Color& color, FontStyle style) {
    auto* label = AddRect(name, parent, anchor, size)->gameObject()->AddComponent<Text>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->color = color;
    label->fontStyle = style;
    label->alignment = TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return label;
}
}  // namespace

AdCardView AdCardView::Build(Transform& parent, const LocalAdSettings::Card& card, int sortingOrder) {
    RectTransform* canvas = AddCanvas(parent, "AdCard", sortingOrder);
    auto* cover = GameObject::Create("Cover", canvas->transform())->AddComponent<RectTransform>();
    cover->SetAnchors({0, 0}, {1, 1});
    cover->SetSizeDelta({0, 0});
    AddImage(*cover, COVER, true);

    RectTransform* panel = AddRect("Panel", *canvas->transform(), {0.5f, 0.5f}, {1040, 1500});
    AddImage(*panel, PANEL, true);
    AddText("Mark", *panel->transform(), {0.5f, 0.93f}, {900, 90}, "Advertisement", 44, MUTED, FontStyle::Normal);
    Text* title = AddText("Title", *panel->transform(), {0.5f, 0.75f}, {940, 300}, card.title, 96, ACCENT,
                          FontStyle::Bold);
    title->resizeTextForBestFit = true;
    title->resizeTextMaxSize = 96;
    title->resizeTextMinSize = 40;
    Text* body = AddText("Text", *panel->transform(), {0.5f, 0.45f}, {900, 560}, card.text, 62, Color::white(),
                         FontStyle::Normal);
    body->resizeTextForBestFit = true;
    body->resizeTextMaxSize = 62;
    body->resizeTextMinSize = 30;

    AdCardView view;
    view.root = canvas->gameObject();
    view.countdown =
        AddText("Countdown", *panel->transform(), {0.5f, 0.16f}, {900, 100}, "", 56, MUTED, FontStyle::Bold);
    RectTransform* track = AddRect("Track", *panel->transform(), {0.5f, 0.08f}, {840, 36});
    AddImage(*track, TRACK, false);
    auto* fill = GameObject::Create("Bar", track->transform())->AddComponent<RectTransform>();
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetSizeDelta({0, 0});
    view.bar = AddImage(*fill, ACCENT, false);
    view.bar->type = Image::Type::Filled;
    view.bar->fillMethod = Image::FillMethod::Horizontal;
    view.bar->SetFillAmount(0);

    RectTransform* closeRect = AddRect("Close", *canvas->transform(), {0.9f, 0.94f}, {170, 170});
    Image* closeFace = AddImage(*closeRect, CLOSE, true);
    view.close = closeRect->gameObject()->AddComponent<Button>();
    view.close->targetGraphic = closeFace;
    AddText("Label", *closeRect->transform(), {0.5f, 0.5f}, {170, 170}, "×", 120, CLOSE_TEXT, FontStyle::Bold);
    return view;
}

void AdCardView::ShowCountdown(const std::string& text, float progress) {
    if (countdown) countdown->SetText(text);
    if (bar) bar->SetFillAmount(std::clamp(progress, 0.0f, 1.0f));
}

void AdCardView::ShowClose(bool shown) {
    if (close) close->gameObject()->SetActive(shown);
}

void AdCardView::Destroy() {
    if (root) Object::Destroy(root.Get());
    root.Reset();
}

AdBannerView AdBannerView::Build(Transform& parent, const std::string& text, int sortingOrder) {
    RectTransform* canvas = AddCanvas(parent, "AdBanner", sortingOrder);
    RectTransform* strip = AddRect("Banner", *canvas->transform(), {0.5f, 0}, {1100, HEIGHT - 20});
    strip->SetPivot({0.5f, 0});
    strip->SetAnchoredPosition({0, 10});
    Image* face = AddImage(*strip, BANNER, true);
    AddText("Text", *strip->transform(), {0.5f, 0.5f}, {1060, HEIGHT - 30}, text, 54, Color::white(),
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
