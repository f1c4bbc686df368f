/*
 * Builds the home canvas in drawing order: the title band and title, four buttons, then a notice
 * that starts hidden. The visible elements are all children of one Content rectangle, while
 * MenuHome sits on the canvas root and keeps pointers to the buttons and the notice. Each position
 * is read from the scene values, with the fallback written beside it used for whatever is missing
 * there.
 */
#include "content/MenuHomeBuilder.h"

#include "content/MenuAppear.h"
#include "content/SceneValues.h"
#include "menus/MenuHome.h"
#include "menus/MenuNotice.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Orvane::Content {

using Place = MenuWidgets::Place;

MenuHome* MenuHomeBuilder::Build(const ResourceObject& menus, const MenuWidgets::Palette& palette) {
    const ResourceObject values = SceneValues::ObjectOf(menus, "home");
    const MenuWidgets::ButtonLook primary{palette.primary, palette.primaryText};
    const MenuWidgets::ButtonLook secondary{palette.secondary, palette.secondaryText};

    Platform::RectTransform* canvas = MenuWidgets::AddCanvas("MenuHome", 10);
    // MenuAppear goes on this child and not on the canvas, so it works on an object apart from the
    // one that carries MenuHome.
    Platform::Transform& content = *MenuWidgets::AddFullRect("Content", *canvas->transform())->transform();
    content.gameObject()->AddComponent<MenuAppear>();

    // The band and the title are siblings with separate entries in the scene values. They line up
    // because both anchors are (0.5, 0.893) by default; moving one means moving the other.
    const Place band = MenuWidgets::PlaceOf(values, "titleBand", {{0.5f, 0.893f}, {1248, 190}, 0});
    MenuWidgets::AddImage(*MenuWidgets::AddRect("TitleBand", content, band), palette.panel, false);
    MenuWidgets::AddLabel("Title", content, MenuWidgets::PlaceOf(values, "title", {{0.5f, 0.893f}, {1200, 180}, 92}),
                          "HOME_TITLE", palette.title);

    auto* menu = canvas->gameObject()->AddComponent<MenuHome>();
    menu->bPlay = MenuWidgets::AddButton(
        "Play", content, MenuWidgets::PlaceOf(values, "play", {{0.5f, 0.36f}, {720, 240}, 110}), "HOME_PLAY", primary);
    menu->bCustom = MenuWidgets::AddButton("Customize", content,
                                           MenuWidgets::PlaceOf(values, "custom", {{0.28f, 0.265f}, {520, 170}, 62}),
                                           "HOME_CUSTOMIZE", secondary);
    menu->bChoice = MenuWidgets::AddButton("DiceChoice", content,
                                           MenuWidgets::PlaceOf(values, "choice", {{0.72f, 0.265f}, {520, 170}, 62}),
                                           "HOME_DICE", secondary);
    menu->bSetting = MenuWidgets::AddButton("Settings", content,
                                            MenuWidgets::PlaceOf(values, "setting", {{0.89f, 0.955f}, {240, 130}, 40}),
                                            "HOME_SETTINGS", secondary);

    // Over the buttons, on a dark band so that it reads over any background.
    const Place noticePlace = MenuWidgets::PlaceOf(values, "notice", {{0.5f, 0.19f}, {1100, 130}, 54});
    // Created after the buttons, so it draws over them if the scene values make them overlap. With
    // the fallbacks on a layout 2688 units high it spans about 446 to 576, just below the lower
    // buttons, which start near 627.
    Platform::RectTransform* noticeRect = MenuWidgets::AddRect("Notice", content, noticePlace);
    auto* notice = noticeRect->gameObject()->AddComponent<MenuNotice>();
    notice->band = MenuWidgets::AddImage(*noticeRect, palette.panel, false);
    // Its text comes from the key of each press, so it is a plain label rather than a translated one.
    Platform::RectTransform* labelRect = MenuWidgets::AddFullRect("Label", *noticeRect->transform());
    // Built by hand instead of with AddText, which would give the label a fixed size: here it
    // stretches with the notice's rectangle.
    auto* label = labelRect->gameObject()->AddComponent<Platform::Text>();
    label->color = palette.title;
    label->fontSize = noticePlace.fontSize;
    label->fontStyle = Platform::FontStyle::Bold;
    label->alignment = Platform::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    // On one line: a longer notice shrinks rather than wraps.
    label->horizontalOverflow = Platform::Text::HorizontalWrapMode::Overflow;
    // Best fit picks a size between the two limits below, 27 to 54 with the fallback font size.
    label->resizeTextForBestFit = true;
    label->resizeTextMaxSize = noticePlace.fontSize;
    label->resizeTextMinSize = noticePlace.fontSize / 2;
    notice->label = label;
    // Hidden only once its band and label are set; the menu reaches it through the pointer stored
    // next.
    noticeRect->gameObject()->SetActive(false);
    menu->notice = notice;
    return menu;
}

}  // namespace Orvane::Content
