/*
 * Assembles the consent screen in code and wires it into the manager component that it returns. A
 * canvas under the service object holds one dimmed content object, and that holds three step cards
 * built by the same helper. Build creates the manager before the cards, because each card and
 * button is stored straight into the manager's fields as it is made. Nothing here handles a press
 * or shows a card.
 */
#include "content/GdprScreenBuilder.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/GdprManager.h"

namespace Orvane::Content {

using Place = MenuWidgets::Place;

namespace {
const MenuWidgets::ButtonLook TOGGLE_LOOK{{1, 1, 1, 1}, {0.1f, 0.12f, 0.2f, 1}};

// A card of one step with its title and text; hidden.
Platform::Transform& AddStep(const char* name, Platform::Transform& parent, const char* textKey,
                             const MenuWidgets::Palette& palette, Platform::Ref<Platform::GameObject>& step) {
    // The third number of a place is the text size, so a card, which has no text of its own, gives
    // 0.
    Platform::RectTransform* card = MenuWidgets::AddRect(name, parent, {{0.5f, 0.5f}, {1000, 1200}, 0});
    MenuWidgets::AddImage(*card, palette.panel, true);
    // Each card has its own switch besides the content's: turning on the content alone shows the
    // dim and no card.
    card->gameObject()->SetActive(false);
    step = card->gameObject();
    MenuWidgets::AddLabel("Title", *card->transform(), {{0.5f, 0.9f}, {900, 130}, 76}, "GDPR_TITLE", palette.title);
    // The texts name the game in gold.
    MenuWidgets::AddLabel("Text", *card->transform(), {{0.5f, 0.7f}, {880, 280}, 48}, textKey, palette.title)->richText =
        true;
    return *card->transform();
}
}  // namespace

GameShell::GdprManager* GdprScreenBuilder::Build(Platform::GameObject& serviceRoot, const MenuWidgets::Palette& palette,
                                                 const std::string& privacyPage) {
    const MenuWidgets::ButtonLook primary{palette.primary, palette.primaryText};
    const MenuWidgets::ButtonLook secondary{palette.secondary, palette.secondaryText};
    Platform::RectTransform* canvas = MenuWidgets::AddCanvas("ConsentCanvas", SORTING_ORDER, serviceRoot.transform());
    Platform::RectTransform* content = MenuWidgets::AddFullRect("Content", *canvas->transform());
    MenuWidgets::AddImage(*content, palette.dim, true);
    // Only the content goes off; the canvas above it stays on, so this one switch shows or hides
    // the dim and the cards together.
    content->gameObject()->SetActive(false);

    // On the service object rather than under the content, so hiding the screen does not
    // deactivate the manager.
    auto* manager = serviceRoot.AddComponent<GameShell::GdprManager>();
    manager->content = content->gameObject();
    Platform::Transform& screen = *content->transform();
    // On a card 1200 high the centres fall at 360 and 156: 204 apart, more than the 155 that half
    // of each height (85 + 70) takes up.
    const Place accept{{0.5f, 0.3f}, {720, 170}, 60};
    const Place other{{0.5f, 0.13f}, {720, 140}, 52};

    Platform::Transform& one = AddStep("Step1", screen, "GDPR_STEP1", palette, manager->step1);
    manager->bAccept1 = MenuWidgets::AddButton("Accept", one, accept, "GDPR_ACCEPT", primary);
    manager->bRefuse1 = MenuWidgets::AddButton("Refuse", one, other, "GDPR_REFUSE", secondary);

    Platform::Transform& two = AddStep("Step2", screen, "GDPR_STEP2", palette, manager->step2);
    manager->partners.emplace_back(
        MenuWidgets::AddButton("AdsPartner", two, {{0.5f, 0.55f}, {720, 120}, 44}, "GDPR_PARTNER_ADS", secondary),
        privacyPage);
    manager->partners.emplace_back(MenuWidgets::AddButton("AnalyticsPartner", two, {{0.5f, 0.44f}, {720, 120}, 44},
                                                          "GDPR_PARTNER_ANALYTICS", secondary),
                                   privacyPage);
    manager->bAccept2 = MenuWidgets::AddButton("Accept", two, accept, "GDPR_ACCEPT", primary);
    manager->bNext2 = MenuWidgets::AddButton("Next", two, other, "GDPR_NEXT", secondary);

    Platform::Transform& three = AddStep("Step3", screen, "GDPR_STEP3", palette, manager->step3);
    manager->tAnalytics = MenuWidgets::AddButton("Analytics", three, {{0.5f, 0.55f}, {720, 130}, 52}, "GDPR_ANALYTICS",
                                                 TOGGLE_LOOK);
    manager->tAds = MenuWidgets::AddButton("Ads", three, {{0.5f, 0.43f}, {720, 130}, 52}, "GDPR_ADS", TOGGLE_LOOK);
    // Confirm takes the place and look that Accept has on the first two cards; Accept moves down
    // here in the secondary look.
    manager->bConfirm3 = MenuWidgets::AddButton("Confirm", three, accept, "GDPR_CONFIRM", primary);
    manager->bAccept3 = MenuWidgets::AddButton("Accept", three, {{0.3f, 0.13f}, {440, 140}, 52}, "GDPR_ACCEPT", secondary);
    manager->bBack3 = MenuWidgets::AddButton("Back", three, {{0.7f, 0.13f}, {440, 140}, 52}, "GDPR_BACK", secondary);
    return manager;
}

}  // namespace Orvane::Content
