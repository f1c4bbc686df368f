#include "content/MenuHomeBuilder.h"

#include "content/MenuAppear.h"
#include "content/SceneValues.h"
#include "menus/MenuHome.h"
#include "platform/ui/RectTransform.h"

namespace Orvane::Content {

using Place = MenuWidgets::Place;

MenuHome* MenuHomeBuilder::Build(const ResourceObject& menus, const MenuWidgets::Palette& palette) {
    const ResourceObject values = SceneValues::ObjectOf(menus, "home");
    const MenuWidgets::ButtonLook primary{palette.primary, palette.primaryText};
    const MenuWidgets::ButtonLook secondary{palette.secondary, palette.secondaryText};

    Platform::RectTransform* canvas = MenuWidgets::AddCanvas("MenuHome", 10);
    Platform::Transform& content = *MenuWidgets::AddFullRect("Content", *canvas->transform())->transform();
    content.gameObject()->AddComponent<MenuAppear>();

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
    return menu;
}

}  // namespace Orvane::Content
