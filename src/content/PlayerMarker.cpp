/*
 * Builds a marker from two parts, a coloured band with the label above a triangle glyph, under one
 * rectangle whose ScreenAnchor targets the character.
 */
#include "content/PlayerMarker.h"

#include "content/MenuWidgets.h"
#include "core/ScreenAnchor.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Orvane::Content {

using Platform::Vector2;

void PlayerMarker::Build(Platform::Transform& canvas, Platform::Transform& character, const Platform::Color& color) {
    Platform::RectTransform* marker = MenuWidgets::AddRect("PlayerMarker", canvas, {{0, 0}, {200, 150}, 0});
    auto* anchor = marker->gameObject()->AddComponent<ScreenAnchor>();
    anchor->target = &character;
    // Over the head and its hit-point bar, the pointer's tip just above them.
    anchor->worldOffset = {0, 2.6f, 0};
    // Half of the marker's height of 150, so the two numbers change together.
    anchor->screenOffset = {0, 75, 0};

    Platform::RectTransform* band = MenuWidgets::AddRect("Band", *marker->transform(), {{0.5f, 1}, {200, 90}, 0});
    band->SetPivot({0.5f, 1});
    MenuWidgets::AddImage(*band, {color.r, color.g, color.b, 0.95f}, false);
    MenuWidgets::AddLabel("Label", *band->transform(), {{0.5f, 0.5f}, {190, 90}, 62}, KEY, Platform::Color::white());
    // The band takes 90 from the top and the pointer 70 from the bottom of 150, so they overlap by
    // 10 and leave no gap.
    Platform::RectTransform* tip = MenuWidgets::AddRect("Pointer", *marker->transform(), {{0.5f, 0}, {120, 70}, 0});
    tip->SetPivot({0.5f, 0});
    auto* pointer = tip->gameObject()->AddComponent<Platform::Text>();
    pointer->color = {color.r, color.g, color.b, 0.95f};
    pointer->fontSize = 64;
    pointer->alignment = Platform::TextAnchor::MiddleCenter;
    // Keeps the glyph from catching touches meant for what lies under it.
    pointer->raycastTarget = false;
    pointer->SetText("\u25BC");
}

}  // namespace Orvane::Content
