/*
 * Builds the lose and win screens from one shared layout. The public methods supply a Screen with
 * the names, keys and title colour, the Build template creates the canvas, dim layer, card, title
 * and button, and the caller then stores the button in the field its menu uses. Both win variants
 * pass through BuildWinAs, so they differ only in the component placed on the canvas.
 */
#include "content/MenuResultBuilder.h"

#include "content/MenuAppear.h"
#include "content/SceneValues.h"
#include "customization/MenuWinUnlock.h"
#include "menus/MenuLose.h"
#include "menus/MenuWin.h"
#include "platform/ui/RectTransform.h"

namespace Orvane::Content {


// The button comes back through the reference because the menus keep it under different names,
// bRetry or bNext, which this template cannot know.
template <class T>
T* MenuResultBuilder::Build(const ResourceObject& menus, const MenuWidgets::Palette& palette, const Screen& screen,
                            Platform::Button*& button) {
    const ResourceObject values = SceneValues::ObjectOf(menus, "result");

    Platform::RectTransform* canvas = MenuWidgets::AddCanvas(screen.name, 10);
    // The dim layer takes the pointers so that nothing reaches the arena behind the result.
    MenuWidgets::AddImage(*MenuWidgets::AddFullRect("Dim", *canvas->transform()), palette.dim, true);
    // Title and button are children of the card, so their anchors are fractions of it: the
    // fallback button centre lies 0.27 × 900 = 243 units above the card's lower edge.
    Platform::RectTransform* card = MenuWidgets::AddRect(
        "Card", *canvas->transform(), MenuWidgets::PlaceOf(values, "card", {{0.5f, 0.55f}, {1040, 900}, 0}));
    MenuWidgets::AddImage(*card, palette.panel, true);
    card->gameObject()->AddComponent<MenuAppear>();
    MenuWidgets::AddLabel("Title", *card->transform(),
                          MenuWidgets::PlaceOf(values, "title", {{0.5f, 0.7f}, {980, 260}, 150}), screen.titleKey,
                          screen.titleColor);
    button = MenuWidgets::AddButton("Button", *card->transform(),
                                    MenuWidgets::PlaceOf(values, "button", {{0.5f, 0.27f}, {720, 240}, 100}),
                                    screen.buttonKey, {palette.primary, palette.primaryText});
    // The component is added last, when the whole screen exists, but its button field is still
    // unset until the caller fills it in.
    return canvas->gameObject()->AddComponent<T>();
}

MenuLose* MenuResultBuilder::BuildLose(const ResourceObject& menus, const MenuWidgets::Palette& palette) {
    Platform::Button* button = nullptr;
    auto* menu = Build<MenuLose>(menus, palette, {"MenuLose", "LOSE_TITLE", palette.lose, "LOSE_RETRY"}, button);
    menu->bRetry = button;
    return menu;
}

// T has to offer a bNext field that takes a button.
template <class T>
T* MenuResultBuilder::BuildWinAs(const ResourceObject& menus, const MenuWidgets::Palette& palette) {
    Platform::Button* button = nullptr;
    auto* menu = Build<T>(menus, palette, {"MenuWin", "WIN_TITLE", palette.win, "WIN_NEXT"}, button);
    menu->bNext = button;
    return menu;
}

MenuWin* MenuResultBuilder::BuildWin(const ResourceObject& menus, const MenuWidgets::Palette& palette) {
    return BuildWinAs<MenuWin>(menus, palette);
}

MenuWinUnlock* MenuResultBuilder::BuildWinUnlock(const ResourceObject& menus, const MenuWidgets::Palette& palette) {
    return BuildWinAs<MenuWinUnlock>(menus, palette);
}

}  // namespace Orvane::Content
