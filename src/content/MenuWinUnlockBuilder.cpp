/*
 * Extends the win screen with two panels, one for the progress towards the next unlock and one for
 * a newly unlocked die. MenuResultBuilder makes the canvas, the result card and the MenuWinUnlock
 * component first; the two helpers then add their panels to that canvas and store the parts in the
 * component's fields. The builder sets only the starting state, and switching panels and updating
 * the bar is left to the menu.
 */
#include "content/MenuWinUnlockBuilder.h"

#include <memory>

#include "content/MenuResultBuilder.h"
#include "content/ModelStage.h"
#include "content/SceneValues.h"
#include "customization/MenuWinUnlock.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Orvane::Content {

using Place = MenuWidgets::Place;
using Platform::Color;
using Platform::RectTransform;

namespace {
// Shown where the fill has not reached yet; the white fill leaves the picture's own colours
// unchanged.
const Color BAR_BACK{0.25f, 0.25f, 0.3f, 1};
const Color BAR_FILL{1, 1, 1, 1};
constexpr int NEW_DICE_TEXTURE = 512;
// Beside the stages of the dice-choice buttons.
constexpr int NEW_DICE_STAGE = -1;

// The panel's frame: a card of its own under the result card.
RectTransform* AddPanel(const char* name, Platform::Transform& parent, const Place& place,
                        const MenuWidgets::Palette& palette) {
    // The panel blocks pointers like the result card, so presses between its buttons stop at the
    // panel.
    RectTransform* panel = MenuWidgets::AddRect(name, parent, place);
    MenuWidgets::AddImage(*panel, palette.panel, true);
    return panel;
}

// Everything here hangs under the panel's object, which is kept in _unlockUI, so switching that
// one object hides or shows the whole panel.
void AddUnlockPanel(MenuWinUnlock& menu, Platform::Transform& canvas, const ResourceObject& values,
                    const MenuWidgets::Palette& palette) {
    RectTransform* panel =
        AddPanel("Unlock", canvas, MenuWidgets::PlaceOf(values, "panel", {{0.5f, 0.24f}, {1040, 700}, 0}), palette);
    menu._unlockUI = panel->gameObject();
    MenuWidgets::AddLabel("Title", *panel->transform(),
                          MenuWidgets::PlaceOf(values, "title", {{0.5f, 0.92f}, {900, 90}, 56}), "UNLOCK_TITLE",
                          palette.title);
    // Background, fill and percentage share one parent, which goes when no step remains.
    RectTransform* bar = MenuWidgets::AddRect("Bar", *panel->transform(),
                                              MenuWidgets::PlaceOf(values, "bar", {{0.5f, 0.62f}, {260, 260}, 64}));
    // Back and fill stretch over the same rectangle and both keep their proportions, so the same
    // picture in each lines up exactly. Back is created first and therefore lies underneath.
    Platform::Image* back = MenuWidgets::AddImage(*MenuWidgets::AddFullRect("Back", *bar->transform()), BAR_BACK, false);
    back->preserveAspect = true;
    Platform::Image* fill = MenuWidgets::AddImage(*MenuWidgets::AddFullRect("Fill", *bar->transform()), BAR_FILL, false);
    fill->preserveAspect = true;
    // A filled image shows only the given share of its picture, here along the vertical: an amount
    // of 0.4 shows 40 percent of the height. It starts empty.
    fill->type = Platform::Image::Type::Filled;
    fill->fillMethod = Platform::Image::FillMethod::Vertical;
    fill->SetFillAmount(0);
    // Anchors are fractions of the bar, not of the panel, and the fallbacks lie outside it on
    // purpose: -0.12 × 260 puts the percentage's centre about 31 units below the bar, and -0.75 ×
    // 260 puts the item name's centre 195 units to its left.
    const Place percentPlace = MenuWidgets::PlaceOf(values, "percent", {{0.5f, -0.12f}, {300, 80}, 60});
    menu._percentTxt = MenuWidgets::AddText("Percent", *bar->transform(), percentPlace, palette.win);
    menu._itemTxt = MenuWidgets::AddText(
        "Item", *bar->transform(), MenuWidgets::PlaceOf(values, "item", {{-0.75f, 0.5f}, {300, 110}, 56}), palette.title);
    // Long names ("Archdemon", "Chevalier") shrink to fit rather than break.
    menu._itemTxt->resizeTextForBestFit = true;
    // Taken from the label, so a font size set in the scene values also becomes the upper limit of
    // the fitting.
    menu._itemTxt->resizeTextMaxSize = menu._itemTxt->fontSize;
    menu._itemTxt->resizeTextMinSize = 30;
    menu._backImg = back;
    menu._fillImg = fill;

    const MenuWidgets::ButtonLook primary{palette.primary, palette.primaryText};
    const MenuWidgets::ButtonLook secondary{palette.secondary, palette.secondaryText};
    menu.bUnlock = MenuWidgets::AddButton("UnlockNow", *panel->transform(),
                                          MenuWidgets::PlaceOf(values, "unlockNow", {{0.83f, 0.62f}, {300, 150}, 44}),
                                          "UNLOCK_NOW", secondary);
    // Claim and equip share a row. On the fallback panel, 1040 wide, claim spans about 71 to 491
    // and equip about 549 to 969, so wider buttons need new anchors too.
    menu.bClaim = MenuWidgets::AddButton("Claim", *panel->transform(),
                                         MenuWidgets::PlaceOf(values, "claim", {{0.27f, 0.12f}, {420, 130}, 56}),
                                         "UNLOCK_CLAIM", secondary);
    menu.bEquip = MenuWidgets::AddButton("Equip", *panel->transform(),
                                         MenuWidgets::PlaceOf(values, "equip", {{0.73f, 0.12f}, {420, 130}, 56}),
                                         "UNLOCK_EQUIP", primary);
    // Both start hidden and remain reachable through the menu's fields, for when the step is
    // reached.
    menu.bClaim->gameObject()->SetActive(false);
    menu.bEquip->gameObject()->SetActive(false);
}

// The new die is drawn by its own camera, which sees only the models' layer, into the panel's picture.
void AddNewDicePanel(MenuWinUnlock& menu, Platform::Transform& canvas, const ResourceObject& values,
                     const MenuWidgets::Palette& palette) {
    // The fallback place equals that of the unlock panel, so the two cover each other while both
    // are active, with this one on top because it is added later.
    RectTransform* panel =
        AddPanel("NewDice", canvas, MenuWidgets::PlaceOf(values, "newDice", {{0.5f, 0.24f}, {1040, 700}, 0}), palette);
    menu._newDiceUI = panel->gameObject();
    MenuWidgets::AddLabel("Title", *panel->transform(),
                          MenuWidgets::PlaceOf(values, "newDiceTitle", {{0.5f, 0.92f}, {900, 90}, 56}),
                          "NEWDICE_TITLE", palette.title);
    // The picture is mostly empty around the die: it may reach under the title and the button.
    RectTransform* picture = MenuWidgets::AddRect(
        "Model", *panel->transform(), MenuWidgets::PlaceOf(values, "newDiceModel", {{0.5f, 0.55f}, {620, 620}, 0}));
    // The menu shows its stage with the panel.
    menu.rCam = ModelStage::Build("NewDiceStage", NEW_DICE_STAGE, NEW_DICE_TEXTURE, *picture);
    // Added after the picture so that it draws over it: by default the picture spans 75 to 695 of
    // the panel's height and the button 19 to 149.
    menu.bGet = MenuWidgets::AddButton("Get", *panel->transform(),
                                       MenuWidgets::PlaceOf(values, "get", {{0.5f, 0.12f}, {520, 130}, 56}),
                                       "NEWDICE_GET", {palette.primary, palette.primaryText});
}
}  // namespace

MenuWinUnlock* MenuWinUnlockBuilder::Build(const ResourceObject& menus, const MenuWidgets::Palette& palette) {
    // These values place only the two panels; the result card is placed from the "result" object.
    // By default, on 2688 units, the card's lower edge is near 1028 and the panels' upper edge
    // near 995, so a change in one object may need a matching change in the other.
    const ResourceObject values = SceneValues::ObjectOf(menus, "winUnlock");
    MenuWinUnlock* menu = MenuResultBuilder::BuildWinUnlock(menus, palette);
    Platform::Transform& canvas = *menu->transform();
    // Both calls need the finished result screen: the panels become the last children of its
    // canvas and so draw over the dim layer instead of under it.
    AddUnlockPanel(*menu, canvas, values, palette);
    AddNewDicePanel(*menu, canvas, values, palette);
    return menu;
}

}  // namespace Orvane::Content
