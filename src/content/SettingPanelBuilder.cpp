/*
 * Builds the settings panel in code and hands each interactive part to a SettingManager on the
 * service root. The tree is a canvas, a hidden content object, and inside that a dimming
 * background followed by the card with its controls. Places are looked up by name in the
 * "settings" values, each with a built-in default beside it. The builder only creates and wires;
 * it attaches no click handlers, so the manager's fields are the link between this layout and the
 * panel's behaviour.
 */
#include "content/SettingPanelBuilder.h"

#include "content/MenuAppear.h"
#include "content/SceneValues.h"
#include "content/SwitchIndicator.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/SettingManager.h"

namespace Orvane::Content {

using Place = MenuWidgets::Place;

namespace {
// The switches take the panel's on and off tints over a white face, so their labels are dark.
const MenuWidgets::ButtonLook SWITCH_LOOK{{1, 1, 1, 1}, {0.1f, 0.12f, 0.2f, 1}};
// The flag sits in a lane at the left of the language button.
constexpr float FLAG_WIDTH = 150;
constexpr float FLAG_LANE = 220;
}  // namespace

GameShell::SettingManager* SettingPanelBuilder::Build(Platform::GameObject& serviceRoot, const ResourceObject& menus,
                                                      const MenuWidgets::Palette& palette) {
    // Missing "settings" values give an empty object, and the defaults below then make up the
    // layout.
    const ResourceObject values = SceneValues::ObjectOf(menus, "settings");
    const MenuWidgets::ButtonLook secondary{palette.secondary, palette.secondaryText};

    Platform::RectTransform* canvas = MenuWidgets::AddCanvas("SettingsCanvas", SORTING_ORDER, serviceRoot.transform());
    Platform::RectTransform* content = MenuWidgets::AddFullRect("Content", *canvas->transform());
    // Only the content is switched off. The manager sits on the service root, outside the content,
    // so hiding the panel does not deactivate the manager.
    content->gameObject()->SetActive(false);

    auto* manager = serviceRoot.AddComponent<GameShell::SettingManager>();
    manager->content = content->gameObject();

    Platform::RectTransform* background = MenuWidgets::AddFullRect("Background", *content->transform());
    auto* backgroundButton = background->gameObject()->AddComponent<Platform::Button>();
    // The dimming image takes pointers, which makes the whole screen around the card a close
    // button and keeps taps from reaching what lies behind.
    backgroundButton->targetGraphic = MenuWidgets::AddImage(*background, palette.dim, true);
    manager->bCloseBlackBG = backgroundButton;

    // Created after the background, so it is the later sibling and is drawn over it.
    Platform::RectTransform* card = MenuWidgets::AddRect(
        "Card", *content->transform(), MenuWidgets::PlaceOf(values, "card", {{0.5f, 0.5f}, {1000, 1500}, 0}));
    // This image takes pointers too; otherwise a tap between the card's controls would fall
    // through to the background's close button.
    MenuWidgets::AddImage(*card, palette.panel, true);
    card->gameObject()->AddComponent<MenuAppear>();
    Platform::Transform& cardTransform = *card->transform();
    MenuWidgets::AddLabel("Title", cardTransform, MenuWidgets::PlaceOf(values, "title", {{0.5f, 0.92f}, {760, 130}, 80}),
                          "SETTINGS_TITLE", palette.title);
    manager->bClose = MenuWidgets::AddButton(
        "Close", cardTransform, MenuWidgets::PlaceOf(values, "close", {{0.92f, 0.955f}, {130, 130}, 80}), "SETTINGS_CLOSE",
        secondary);

    // The switches and the language button share this group, so they can be shown or hidden
    // together. Title, close, privacy and version hang on the card itself and are not affected.
    Platform::RectTransform* buttons = MenuWidgets::AddFullRect("PanelBts", cardTransform);
    manager->panelBts = buttons->gameObject();
    Platform::Transform& group = *buttons->transform();
    manager->bSoundEffect = MenuWidgets::AddButton(
        "SoundEffect", group, MenuWidgets::PlaceOf(values, "sound", {{0.5f, 0.76f}, {780, 160}, 60}), "SETTINGS_SOUND",
        SWITCH_LOOK);
    manager->bSoundMusic = MenuWidgets::AddButton(
        "SoundMusic", group, MenuWidgets::PlaceOf(values, "music", {{0.5f, 0.62f}, {780, 160}, 60}), "SETTINGS_MUSIC",
        SWITCH_LOOK);
    manager->bVibration = MenuWidgets::AddButton(
        "Vibration", group, MenuWidgets::PlaceOf(values, "vibration", {{0.5f, 0.48f}, {780, 160}, 60}),
        "SETTINGS_VIBRATION", SWITCH_LOOK);
    // Runs after the three buttons exist, because each indicator measures its button and narrows
    // the label already inside it.
    for (Platform::Button* button : {manager->bSoundEffect.Get(), manager->bSoundMusic.Get(), manager->bVibration.Get()})
        SwitchIndicator::AddTo(*button->GetComponent<Platform::Image>());

    // Kept in a variable because the label is resized from the same values, so a changed place in
    // the settings moves both.
    const Place langPlace = MenuWidgets::PlaceOf(values, "language", {{0.5f, 0.34f}, {780, 160}, 60});
    manager->bLang = MenuWidgets::AddButton("Language", group, langPlace, "SETTINGS_LANGUAGE", secondary);
    // The label leaves the left part of the button to the flag.
    if (auto* label = manager->bLang->transform()->Find("Label")) {
        auto* rect = label->gameObject()->GetComponent<Platform::RectTransform>();
        // At the default width of 780 the label gets 780 - 220 = 560, and the shift of 110 to the
        // right makes it cover 220 to 780, clear of the flag's lane.
        rect->SetSizeDelta({langPlace.size.x - FLAG_LANE, langPlace.size.y});
        rect->SetAnchoredPosition({FLAG_LANE / 2, 0});
    }
    // The flag is 150 by 100, a 3 to 2 shape, anchored to the button's left edge.
    Platform::RectTransform* flag = MenuWidgets::AddRect(
        "Flag", *manager->bLang->transform(), {{0, 0.5f}, {FLAG_WIDTH, FLAG_WIDTH * 2 / 3}, 0});
    // Centred in the lane: 110 from the left edge, so it covers 35 to 185 of the 220.
    flag->SetAnchoredPosition({FLAG_LANE / 2, 0});
    manager->iLangFlag = MenuWidgets::AddImage(*flag, Platform::Color::white(), false);
    // Flags of other proportions are fitted into the rectangle rather than stretched.
    manager->iLangFlag->preserveAspect = true;

    manager->bDataPrivacy = MenuWidgets::AddButton(
        "DataPrivacy", cardTransform, MenuWidgets::PlaceOf(values, "privacy", {{0.5f, 0.17f}, {780, 140}, 52}),
        "SETTINGS_PRIVACY", secondary);

    // Built from a bare text component, since AddLabel takes a text key and the version has none.
    const Place versionPlace = MenuWidgets::PlaceOf(values, "version", {{0.5f, 0.05f}, {900, 70}, 34});
    Platform::RectTransform* version = MenuWidgets::AddRect("Version", cardTransform, versionPlace);
    auto* versionText = version->gameObject()->AddComponent<Platform::Text>();
    versionText->fontSize = versionPlace.fontSize;
    versionText->alignment = Platform::TextAnchor::MiddleCenter;
    versionText->color = palette.title;
    // The version text is its own hit area, for the double tap that opens the mediation's debugger.
    versionText->raycastTarget = true;
    manager->tVersion = versionText;
    manager->bVersion = version->gameObject()->AddComponent<Platform::Button>();
    // The text doubles as the button's graphic, so no separate image is needed.
    manager->bVersion->targetGraphic = versionText;
    return manager;
}

}  // namespace Orvane::Content
