#include "content/MenuGameBuilder.h"

#include "content/SceneValues.h"
#include "dice/Character.h"
#include "dice/Dice.h"
#include "dice/Hand.h"
#include "dice/TutoFinger.h"
#include "menus/MenuGame.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Orvane::Content {


namespace {
// Where the hand's held die shows; none without a hand or a die to hold.
Platform::Transform* HeldDiceSpot(const Hand* hand) {
    const Dice* reserve = hand != nullptr ? hand->ReserveDice() : nullptr;
    return reserve != nullptr ? reserve->transform()->parent() : nullptr;
}
}  // namespace

MenuGame* MenuGameBuilder::Build(const ResourceObject& menus, const MenuWidgets::Palette& palette,
                                 const Character& character) {
    const ResourceObject values = SceneValues::ObjectOf(menus, "game");

    Platform::RectTransform* canvas = MenuWidgets::AddCanvas("MenuGame", 10);
    auto* menu = canvas->gameObject()->AddComponent<MenuGame>();
    menu->bBack = MenuWidgets::AddButton("Back", *canvas->transform(),
                                         MenuWidgets::PlaceOf(values, "back", {{0.09f, 0.955f}, {200, 140}, 44}),
                                         "GAME_BACK", {palette.secondary, palette.secondaryText});

    Platform::RectTransform* end = MenuWidgets::AddRect(
        "TutoEnd", *canvas->transform(), MenuWidgets::PlaceOf(values, "tutoEnd", {{0.5f, 0.55f}, {1, 1}, 0}));
    Platform::RectTransform* finger = MenuWidgets::AddRect(
        "TutoFinger", *canvas->transform(), MenuWidgets::PlaceOf(values, "tutoFinger", {{0.5f, 0.2f}, {150, 150}, 0}));
    finger->gameObject()->SetActive(false);
    Platform::Image* tip = MenuWidgets::AddImage(
        *finger, SceneValues::ColorOf(values, "tutoColor", {1, 1, 1, 0.85f}), false);
    tip->SetSprite(MenuWidgets::Disc());
    auto* tuto = finger->gameObject()->AddComponent<TutoFinger>();
    tuto->SetPoints(HeldDiceSpot(character.LeftHand()), HeldDiceSpot(character.RightHand()), end->transform());
    menu->tuto = tuto;
    return menu;
}

}  // namespace Orvane::Content
