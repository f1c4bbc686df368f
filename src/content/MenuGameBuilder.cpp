/*
 * Builds the canvas shown during a game: a back button, an end point and the tutorial finger, with
 * the MenuGame component on the canvas root holding the button and the finger. Positions come from
 * the scene values through MenuWidgets::PlaceOf, while the finger's start points come from the
 * character's hands, so the hands must already hold their reserve dice when Build runs.
 */
#include "content/MenuGameBuilder.h"

#include "content/SceneValues.h"
#include "content/TutoFingerLook.h"
#include "dice/Character.h"
#include "dice/Dice.h"
#include "dice/Hand.h"
#include "dice/TutoFinger.h"
#include "menus/MenuGame.h"
#include "platform/ui/RectTransform.h"

namespace Orvane::Content {

namespace {
// Where the hand's held die shows; none without a hand or a die to hold.
Platform::Transform* HeldDiceSpot(const Hand* hand) {
    // The spot is the die's parent rather than the die itself. A null result goes on to
    // TutoFinger::SetPoints as it is.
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
    // The finger's rectangle is only 1 by 1; the place's size goes to Dress instead. With the
    // fallback, Dress receives 240, then 684 by 90 (190 × 3.6 and 50 × 1.8), then font size 50.
    const MenuWidgets::Place place = MenuWidgets::PlaceOf(values, "tutoFinger", {{0.5f, 0.2f}, {190, 240}, 50});
    Platform::RectTransform* finger =
        MenuWidgets::AddRect("TutoFinger", *canvas->transform(), {place.anchor, {1, 1}, 0});
    // Dressed while active, so that its words are looked up at once.
    TutoFingerLook::Dress(*finger, place.size.y, {place.size.x * 3.6f, place.fontSize * 1.8f}, place.fontSize,
                          TutoFingerLook::THROW_KEY);
    // Switched off before TutoFinger is added, so the component receives its three points while
    // its object is inactive.
    finger->gameObject()->SetActive(false);
    auto* tuto = finger->gameObject()->AddComponent<TutoFinger>();
    tuto->SetPoints(HeldDiceSpot(character.LeftHand()), HeldDiceSpot(character.RightHand()), end->transform());
    menu->tuto = tuto;
    return menu;
}

}  // namespace Orvane::Content
