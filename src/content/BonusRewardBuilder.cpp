/*
 * Puts together the timed bonuses and the menu that offers them. BuildModule finds or registers
 * one template per bonus and hands them to a module; BuildMenu lays out a card with a title, a row
 * for the offers, a no-thanks button and the pattern button that offers are copied from. Both keep
 * their root object inactive until the component on it has its references, and only then activate
 * it. The module stays active afterwards, while the menu is returned inactive.
 */
#include "content/BonusRewardBuilder.h"

#include <memory>
#include <string>

#include "content/MenuAppear.h"
#include "content/SceneValues.h"
#include "menus/BMReward.h"
#include "menus/Bear.h"
#include "menus/BonusModule.h"
#include "menus/ButtonCooldown.h"
#include "menus/Hotdog.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Orvane::Content {

using Place = MenuWidgets::Place;

namespace {
// A template already registered under the path is returned untouched, so repeated calls share one
// bonus and `key` counts only on the first. The component pointer is taken before the root moves
// into the registry; the move hands over ownership and leaves the object where it is.
template <class TBonus>
Bonus* RegisterBonus(const char* name, const char* key) {
    const std::string path = std::string("Bonuses/") + name;
    if (auto* existing = Platform::Resources::Load<TBonus>(path)) return existing;
    std::unique_ptr<Platform::GameObject> root = Platform::GameObject::CreateTemplate(name);
    auto* bonus = root->AddComponent<TBonus>();
    bonus->key = key;
    bonus->sprite = MenuWidgets::Disc();
    Platform::Resources::AddTemplate(path, std::move(root));
    return bonus;
}

// The button every offered bonus is copied from, kept inactive on the menu.
BonusButton* BuildButtonTemplate(Platform::Transform& parent, const ResourceObject& values, const MenuWidgets::Palette& palette) {
    const Place place = MenuWidgets::PlaceOf(values, "button", {{0.5f, 0.5f}, {380, 380}, 56});
    Platform::Button* button = MenuWidgets::AddButton("BonusButton", parent, place, "BONUS_OFFER_WATCH",
                                                      {palette.secondary, palette.secondaryText});
    // The label under the name says what it costs; it sits low on the face.
    Platform::Transform* label = button->transform()->Find("Label");
    // The label is found by its child name; without one, or without a rect on it, the button
    // simply keeps its layout. For a 380 x 380 button the offset is -144.4 and the strip is 60.8
    // high.
    if (auto* rect = label != nullptr ? label->gameObject()->GetComponent<Platform::RectTransform>() : nullptr) {
        rect->SetAnchoredPosition({0, -place.size.y * 0.38f});
        rect->SetSizeDelta({place.size.x, place.size.y * 0.16f});
        if (auto* text = label->gameObject()->GetComponent<Platform::Text>()) text->fontSize = place.fontSize * 2 / 3;
    }
    auto* component = button->gameObject()->AddComponent<BonusButton>();
    component->bActivate = button;
    // The icon and the texts are sized as fractions of the button, so another authored size scales
    // them together: a width of 380 gives an icon side of 136.8.
    const float side = place.size.x * 0.36f;
    Platform::Image* icon = MenuWidgets::AddImage(
        *MenuWidgets::AddRect("Icon", *button->transform(), {{0.5f, 0.72f}, {side, side}, 0}), {1, 0.85f, 0.55f, 1},
        false);
    icon->preserveAspect = true;
    component->iIcon = icon;
    component->tName = MenuWidgets::AddText("Name", *button->transform(),
                                    {{0.5f, 0.45f}, {place.size.x, place.size.y * 0.16f}, place.fontSize},
                                    palette.secondaryText);
    component->tDescription = MenuWidgets::AddText("Description", *button->transform(),
                                           {{0.5f, 0.29f}, {place.size.x * 0.94f, place.size.y * 0.14f},
                                            place.fontSize * 3 / 5},
                                           palette.secondaryText);
    // One advertisement request per press: a second tap while it is on its way does nothing.
    auto* cooldown = button->gameObject()->AddComponent<ButtonCooldown>();
    cooldown->_imagesTransparent.emplace_back(button->GetComponent<Platform::Image>());
    button->onClick.Add(cooldown, &ButtonCooldown::OnClickCooldown);
    return component;
}
}  // namespace

BonusModule* BonusRewardBuilder::BuildModule() {
    Platform::GameObject* object = Platform::GameObject::Create("BonusModule");
    // Inactive before the component is added, so that the module wakes only at the SetActive(true)
    // below, when its bonuses are in place.
    object->SetActive(false);
    auto* module = object->AddComponent<BonusModule>();
    module->bonuses = {RegisterBonus<Bear>("Bear", "bear"), RegisterBonus<Hotdog>("Hotdog", "hotdog")};
    object->SetActive(true);
    return module;
}

BMReward* BonusRewardBuilder::BuildMenu(const ResourceObject& menus, const MenuWidgets::Palette& palette) {
    const ResourceObject values = SceneValues::ObjectOf(menus, "bonusReward");
    Platform::RectTransform* canvas = MenuWidgets::AddCanvas("MenuBonusReward", 15);
    canvas->gameObject()->SetActive(false);
    Platform::RectTransform* card = MenuWidgets::AddRect(
        "Card", *canvas->transform(), MenuWidgets::PlaceOf(values, "card", {{0.5f, 0.6f}, {960, 760}, 0}));
    MenuWidgets::AddImage(*card, palette.panel, true);
    card->gameObject()->AddComponent<MenuAppear>();
    MenuWidgets::AddLabel("Title", *card->transform(),
                          MenuWidgets::PlaceOf(values, "title", {{0.5f, 0.88f}, {880, 120}, 70}), "BONUS_OFFER_TITLE",
                          palette.title);
    Platform::RectTransform* content = MenuWidgets::AddRect(
        "Content", *card->transform(), MenuWidgets::PlaceOf(values, "content", {{0.5f, 0.5f}, {900, 400}, 0}));
    // The row holds the offers side by side: two buttons 380 wide with the spacing of 60 take 820
    // of the 900 given here, so wider buttons need a wider content place.
    auto* row = content->gameObject()->AddComponent<Platform::HorizontalLayoutGroup>();
    row->spacing = 60;
    row->childAlignment = Platform::TextAnchor::MiddleCenter;

    auto* menu = canvas->gameObject()->AddComponent<BMReward>();
    menu->_content = content->transform();
    // The pattern is a child of the card and not of the content, so the row does not lay it out
    // among the offers.
    menu->_pfBonusButton = BuildButtonTemplate(*card->transform(), values, palette);
    menu->bNoThanks = MenuWidgets::AddButton(
        "NoThanks", *card->transform(), MenuWidgets::PlaceOf(values, "noThanks", {{0.5f, 0.1f}, {440, 100}, 46}),
        "BONUS_NO_THANKS", {palette.secondary, palette.secondaryText});
    // Woken once so that every label has its text, the button template's too; the game flow shows it at Home.
    canvas->gameObject()->SetActive(true);
    // Switched off only after the wake above: an inactive template would sit it out and its label
    // would stay without text.
    menu->_pfBonusButton->gameObject()->SetActive(false);
    canvas->gameObject()->SetActive(false);
    return menu;
}

}  // namespace Orvane::Content
