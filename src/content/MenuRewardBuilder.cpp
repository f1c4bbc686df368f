/*
 * Builds the reward pop-up on an inactive canvas, fills in the MenuReward component, and only then
 * switches the canvas on. A full-screen background doubles as a button, and a card in front of it
 * carries the title, picture, amount and the two other buttons. MenuReward gets the three buttons
 * through its fields, and the picture and amount through SetViews.
 */
#include "content/MenuRewardBuilder.h"

#include "content/MenuAppear.h"
#include "content/SceneValues.h"
#include "menus/MenuReward.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Orvane::Content {

using Place = MenuWidgets::Place;

MenuReward* MenuRewardBuilder::Build(const ResourceObject& menus, const MenuWidgets::Palette& palette) {
    const ResourceObject values = SceneValues::ObjectOf(menus, "reward");

    // Order 20 puts it above the home, game and result canvases, which use 10.
    Platform::RectTransform* canvas = MenuWidgets::AddCanvas("MenuReward", 20);
    // Wired on creation: the references are set before the pop-up first becomes active.
    canvas->gameObject()->SetActive(false);
    Platform::RectTransform* background = MenuWidgets::AddFullRect("Background", *canvas->transform());
    // The dim image takes pointers because it is the pressable surface of the background button
    // added to the same object.
    Platform::Image* dim = MenuWidgets::AddImage(*background, palette.dim, true);
    auto* backgroundButton = background->gameObject()->AddComponent<Platform::Button>();
    backgroundButton->targetGraphic = dim;

    Platform::RectTransform* card = MenuWidgets::AddRect(
        "Card", *canvas->transform(), MenuWidgets::PlaceOf(values, "card", {{0.5f, 0.5f}, {940, 1100}, 0}));
    // The card takes pointers as well and comes after the background, so a press on an empty part
    // of it does not count as a press on the background button.
    MenuWidgets::AddImage(*card, palette.panel, true);
    card->gameObject()->AddComponent<MenuAppear>();
    MenuWidgets::AddLabel("Title", *card->transform(),
                          MenuWidgets::PlaceOf(values, "title", {{0.5f, 0.87f}, {800, 140}, 80}), "REWARD_TITLE",
                          palette.title);
    Platform::Image* picture = MenuWidgets::AddImage(
        *MenuWidgets::AddRect("Picture", *card->transform(),
                              MenuWidgets::PlaceOf(values, "picture", {{0.5f, 0.6f}, {320, 320}, 0})),
        Platform::Color::white(), false);
    // Pictures of other proportions are fitted inside the place's rectangle, 320 by 320 by
    // default, instead of being stretched to it.
    picture->preserveAspect = true;
    // The amount is a number, not a text to translate.
    const Place amountPlace = MenuWidgets::PlaceOf(values, "amount", {{0.5f, 0.38f}, {600, 150}, 110});
    Platform::Text* amount = MenuWidgets::AddText("Amount", *card->transform(), amountPlace, palette.primary);

    // Must stay between the two SetActive calls: added to an active canvas, the component could
    // start before its buttons and views are set.
    auto* menu = canvas->gameObject()->AddComponent<MenuReward>();
    menu->bBackground = backgroundButton;
    menu->bReward = MenuWidgets::AddButton("Watch", *card->transform(),
                                           MenuWidgets::PlaceOf(values, "watch", {{0.5f, 0.15f}, {680, 200}, 76}),
                                           "REWARD_WATCH", {palette.primary, palette.primaryText});
    menu->bBack = MenuWidgets::AddButton("Close", *card->transform(),
                                         MenuWidgets::PlaceOf(values, "close", {{0.92f, 0.94f}, {140, 140}, 80}),
                                         "REWARD_CLOSE", {palette.secondary, palette.secondaryText});
    menu->SetViews(picture, amount);
    canvas->gameObject()->SetActive(true);
    return menu;
}

}  // namespace Orvane::Content
