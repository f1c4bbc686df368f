/*
 * Builds the canvas drawn over the game, with two round clocks, the level label and the result
 * labels, and keeps the level text current. Build reads the look from the "overlay" part of the
 * settings, with a fallback for each value, and ties each dial to its clock through a ClockFill.
 * The component itself only looks after the label: it rewrites the text when the game enters Home
 * and when the language changes.
 */
#include "content/GameOverlay.h"

#include <string>

#include "content/MenuWidgets.h"
#include "content/ResultLabelsBuilder.h"
#include "content/SceneValues.h"
#include "dice/ClockFill.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/DataManager.h"
#include "services/I18nManager.h"

namespace Orvane::Content {

using Platform::GameObject;
using Platform::Vector2;

namespace {
struct ClockLook {
    Platform::Color track;
    Platform::Color fill;
    float size;
};

// Both anchors share one point, so the size delta is the element's whole size and the element
// keeps it whatever the size of its parent.
Platform::RectTransform* AddElement(const char* name, Platform::Transform& parent, Vector2 anchor, Vector2 size) {
    GameObject* object = GameObject::Create(name, &parent);
    auto* rect = object->AddComponent<Platform::RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta(size);
    return rect;
}

void AddClock(const char* name, Platform::Transform& canvas, Vector2 anchor, const ClockLook& look, Clock* clock) {
    Platform::RectTransform* rect = AddElement(name, canvas, anchor, {look.size, look.size});
    // Round dials: the fill sweeps a disc like a clock hand.
    auto* track = rect->gameObject()->AddComponent<Platform::Image>();
    track->SetSprite(MenuWidgets::Disc());
    track->color = look.track;
    // Neither dial image is a raycast target, so the clocks do not take pointer input from what
    // lies beneath.
    track->raycastTarget = false;
    // The fill is a child of the track and equally large, so it covers the track exactly as it
    // grows.
    Platform::RectTransform* fillRect = AddElement("Fill", *rect->transform(), {0.5f, 0.5f}, {look.size, look.size});
    auto* fill = fillRect->gameObject()->AddComponent<Platform::Image>();
    fill->SetSprite(MenuWidgets::Disc());
    fill->color = look.fill;
    fill->raycastTarget = false;
    fill->type = Platform::Image::Type::Filled;
    fill->fillMethod = Platform::Image::FillMethod::Radial360;
    fill->fillOrigin = 2;
    // The dial starts empty; from here on the ClockFill added below links it to the clock.
    fill->SetFillAmount(0);
    auto* binding = fillRect->gameObject()->AddComponent<ClockFill>();
    binding->SetFillImg(fill);
    binding->SetClock(clock);
}

// Anchors are authored as vectors with each part held to the range 0 to 1; the third part is read
// along with the others and dropped.
Vector2 AnchorOf(const ResourceObject& overlay, const char* name, Vector2 fallback) {
    const Platform::Vector3 read = SceneValues::VectorOf(overlay, name, {fallback.x, fallback.y, 0}, {0, 1});
    return {read.x, read.y};
}
}  // namespace

GameOverlay* GameOverlay::Build(const ResourceObject& settings, Clock* monsterClock, Clock* buffClock) {
    const ResourceObject overlay = SceneValues::ObjectOf(settings, "overlay");
    GameObject* object = GameObject::Create("GameOverlay");
    object->AddComponent<Platform::RectTransform>();
    object->AddComponent<Platform::Canvas>();
    // First, so that a result drawn over the arena never hides the clocks or the level label.
    ResultLabelsBuilder::Build(*object->transform());

    // One look serves both clocks, so they differ only in name, anchor and the clock they show.
    const ClockLook look{SceneValues::ColorOf(overlay, "clockTrackColor", {0.1f, 0.1f, 0.15f, 0.55f}),
                         SceneValues::ColorOf(overlay, "clockFillColor", {1, 0.8f, 0.2f, 1}),
                         SceneValues::NumberOf(overlay, "clockSize", 150, {10, 1000})};
    AddClock("MonsterClock", *object->transform(), AnchorOf(overlay, "monsterClock", {0.1f, 0.1f}), look,
             monsterClock);
    AddClock("BuffClock", *object->transform(), AnchorOf(overlay, "buffClock", {0.9f, 0.1f}), look, buffClock);

    Platform::RectTransform* labelRect = AddElement("LevelLabel", *object->transform(), {0.5f, 0.96f}, {800, 120});
    auto* label = labelRect->gameObject()->AddComponent<Platform::Text>();
    label->color = SceneValues::ColorOf(overlay, "levelColor", Platform::Color::white());
    label->fontSize = 80;
    label->fontStyle = Platform::FontStyle::Bold;
    label->alignment = Platform::TextAnchor::MiddleCenter;
    label->raycastTarget = false;

    // Awake only subscribes and does not touch the label, so setting it after the component is
    // added is early enough; ShowLevel does nothing while there is none.
    auto* component = object->AddComponent<GameOverlay>();
    component->_levelLabel = label;
    return component;
}

void GameOverlay::Awake() {
    NQBehaviour::Awake();
    // Each source is optional: without the game or the language manager, that trigger is simply
    // left out.
    if (GAME) GAME->onStateChange().Add(this, &GameOverlay::OnStateChange);
    if (auto* i18n = GameShell::I18nManager::Instance()) i18n->onChange.Add(this, &GameOverlay::ShowLevel);
}

// Mirrors Awake, so that neither event calls into a destroyed overlay. The checks are repeated
// because either source may be gone by then.
void GameOverlay::OnDestroy() {
    NQBehaviour::OnDestroy();
    if (GAME) GAME->onStateChange().Remove(this, &GameOverlay::OnStateChange);
    if (auto* i18n = GameShell::I18nManager::Instance()) i18n->onChange.Remove(this, &GameOverlay::ShowLevel);
}

void GameOverlay::OnStateChange(Game::States state) {
    // Other states leave the text alone, so a level gained during play shows on the return to
    // Home.
    if (state == Game::States::Home) ShowLevel();
}

void GameOverlay::ShowLevel() {
    if (!_levelLabel) return;
    // The level is read afresh on each call, so both triggers can share this method; without a
    // DataManager the default level is shown.
    const int level = DATAMANAGER ? DATAMANAGER->GetLevel() : DataManager::DEFAULT_LEVEL;
    _levelLabel->SetText(GameShell::I18nManager::Lookup(LEVEL_KEY) + " " + std::to_string(level));
}

}  // namespace Orvane::Content
