/*
 * Builds the menu in which the player picks a die type: a card with one button per type, a
 * selection ring, a close button and a one-row grid. Each button shows a picture of a real model,
 * which stands on its own stage far below the arena and is drawn by its own camera into a texture.
 * AddTypeButton puts a button together from AddModel, AddBar and plain widgets, and hands the
 * evolve button back through a reference. Build creates all this under an inactive canvas,
 * switches it on, and only then adds MenuDiceChoice and fills in its references.
 */
#include "content/MenuDiceChoiceBuilder.h"

#include <array>
#include <string>

#include "arena/Rotate.h"
#include "content/DiceBuilder.h"
#include "content/DiceDataAssets.h"
#include "content/MenuAppear.h"
#include "content/SceneValues.h"
#include "customization/DiceButton.h"
#include "dice/EvolveDice.h"
#include "customization/MenuDiceChoice.h"
#include "customization/XpBar.h"
#include "dice/DiceDataAsset.h"
#include "dice/Face.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Orvane::Content {

using Place = MenuWidgets::Place;
using Platform::Color;
using Platform::GameObject;
using Platform::RectTransform;

namespace {
constexpr int COLUMNS = 3;
const Color LOCKED_FILL{0.35f, 0.37f, 0.45f, 1};
const Color PADLOCK{0.05f, 0.05f, 0.08f, 0.55f};
const Color BAR_BACK{0.1f, 0.1f, 0.12f, 1};
const Color BAR_FILL{0.4f, 0.85f, 0.35f, 1};
// A translucent highlight: the chosen die shows through it.
const Color RING{1, 0.85f, 0.25f, 0.35f};
constexpr int MODEL_TEXTURE = 256;
// Wide enough for a die at MODEL_DEPTH, with a margin for its corners as it turns.
constexpr float MODEL_FIELD_OF_VIEW = 20;
// The stages of the models stand in a row this far below the arena, this far apart.
constexpr float STAGE_DEPTH = -500;
constexpr float STAGE_SPACING = 10;
// Degrees the models lean toward their camera.
constexpr float MODEL_TILT = -28;

// The die's model, turning, with the faces of its starting monster die, in front of the button's own camera on a
// stage of its own (a canvas scales its children unevenly), shown in `parent`.
EvolveDice* AddModel(RectTransform& parent, int faces, GameObject*& stage) {
    // The template lives only until this method ends; the stage keeps the instantiated copy.
    const std::unique_ptr<GameObject> model = DiceBuilder::BuildModel(faces);
    // `stage` then stays as the caller set it, null, so the button is given neither a model nor a
    // stage.
    if (!model) return nullptr;
    stage = GameObject::Create("DiceStage" + std::to_string(faces));
    // The face count spaces the stages, so each die type gets a place of its own: the D2 stands at
    // x = 20, the D6 at x = 60.
    stage->transform()->SetPosition({STAGE_SPACING * static_cast<float>(faces), STAGE_DEPTH, 0});
    auto* camera = stage->AddComponent<Platform::Camera>();
    MenuDiceChoiceBuilder::SetUpModelCamera(*camera, MODEL_TEXTURE);
    // Has to follow SetUpModelCamera, which creates the texture shown here.
    MenuDiceChoiceBuilder::ShowModelCamera(parent, *camera);
    GameObject* copy = Platform::Instantiate(*model, stage->transform());
    copy->transform()->SetLocalPosition({0, 0, MenuDiceChoiceBuilder::MODEL_DEPTH});
    // Leaning toward the camera: a flat die (the D2's coin) seen square on its edge would show no face at all.
    copy->transform()->SetLocalEulerAngles({MODEL_TILT, 0, 0});
    const std::string data = std::string(DiceDataAssets::REGISTERED_FOLDER) + "/" +
                             DiceBuilder::Name(faces, "Monster");
    if (const auto* asset = Platform::Resources::Load<DiceDataAsset>(data)) {
        const std::vector<Platform::Sprite*>& sprites = asset->GetArraySprites();
        const std::vector<Face*> markers = copy->GetComponentsInChildren<Face>(true);
        // Pairs markers and sprites by position and stops at the end of the shorter list, so
        // markers beyond the last sprite keep what they had.
        for (size_t i = 0; i < markers.size() && i < sprites.size(); ++i) markers[i]->SetSprite(sprites[i]);
    }
    // The camera draws MODEL_LAYER alone, so a renderer left on another layer would be missing
    // from the picture.
    for (Platform::Renderer* renderer : copy->GetComponentsInChildren<Platform::Renderer>(true))
        renderer->layer = MenuDiceChoiceBuilder::MODEL_LAYER;
    copy->AddComponent<Rotate>()->aboutOwnAxis = true;
    // Drawn only while its button is shown.
    stage->SetActive(false);
    return copy->GetComponent<EvolveDice>();
}

XpBar* AddBar(RectTransform& parent, const Place& place) {
    RectTransform* rect = MenuWidgets::AddRect("Progression", *parent.transform(), place);
    MenuWidgets::AddImage(*rect, BAR_BACK, false);
    Platform::Image* fill = MenuWidgets::AddImage(*MenuWidgets::AddFullRect("Fill", *rect->transform()), BAR_FILL, false);
    // A filled image is cut off at its fill amount, so progress shows as a share of the width
    // without resizing anything.
    fill->type = Platform::Image::Type::Filled;
    fill->fillMethod = Platform::Image::FillMethod::Horizontal;
    Platform::Text* text = MenuWidgets::AddText("Amount", *rect->transform(), {{0.5f, 0.5f}, place.size, place.fontSize},
                                                      Color::white());
    auto* bar = rect->gameObject()->AddComponent<XpBar>();
    bar->SetViews(fill, text);
    // Starts hidden; the bar shows only once something switches its object on.
    rect->gameObject()->SetActive(false);
    return bar;
}

// Children in this order: the model, the unlock badge, the name, then (drawn above the selection ring) the padlock,
// the progressive bar and the evolve button.
DiceButton* AddTypeButton(Platform::Transform& parent, const Place& place, int faces, const ResourceObject& values,
                          const MenuWidgets::Palette& palette, Platform::Button*& evolve) {
    const std::string key = "D" + std::to_string(faces);
    RectTransform* rect = MenuWidgets::AddRect(key.c_str(), parent, place);
    Platform::Image* face = MenuWidgets::AddImage(*rect, LOCKED_FILL, true);

    RectTransform* modelRect = MenuWidgets::AddRect("Model", *rect->transform(),
                                                    MenuWidgets::PlaceOf(values, "model", {{0.5f, 0.58f}, {260, 260}, 0}));
    GameObject* stage = nullptr;
    EvolveDice* model = AddModel(*modelRect, faces, stage);
    RectTransform* badge = MenuWidgets::AddRect("Badge", *rect->transform(),
                                                MenuWidgets::PlaceOf(values, "badge", {{0.5f, 0.3f}, {260, 70}, 38}));
    MenuWidgets::AddImage(*badge, palette.primary, false);
    // Sized from the badge itself, so the words keep to it when the menu values give it another
    // size.
    MenuWidgets::AddLabel("Label", *badge->transform(), {{0.5f, 0.5f}, badge->sizeDelta(), 38}, "DICE_UNLOCK",
                          palette.primaryText);
    Platform::Text* name = MenuWidgets::AddText(
        "Name", *rect->transform(), MenuWidgets::PlaceOf(values, "name", {{0.5f, 0.12f}, {280, 80}, 56}), palette.title);
    // Set as plain text, not as a key to translate: "D6" reads the same in every language.
    name->SetText(key);
    RectTransform* padlock = MenuWidgets::AddFullRect("Lock", *rect->transform());
    MenuWidgets::AddImage(*padlock, PADLOCK, false);
    MenuWidgets::AddLabel("Label", *padlock->transform(), {{0.5f, 0.58f}, {280, 90}, 44}, "DICE_LOCKED", palette.title);
    XpBar* bar = AddBar(*rect, MenuWidgets::PlaceOf(values, "bar", {{0.5f, 0.3f}, {260, 60}, 36}));
    evolve = MenuWidgets::AddButton("Evolve", *rect->transform(),
                                    MenuWidgets::PlaceOf(values, "evolve", {{0.5f, 0.96f}, {240, 80}, 36}),
                                    "DICE_EVOLVE", {palette.primary, palette.primaryText});

    // Added after the children it refers to; the canvas is inactive during the build, so the
    // references are set before the component wakes.
    auto* button = rect->gameObject()->AddComponent<DiceButton>();
    button->targetGraphic = face;
    // The key, such as "D6", is also what Build compares with PROGRESSIVE_ORDER, so the two
    // spellings have to agree.
    button->Set(key, faces, bar, padlock->gameObject());
    button->SetModel(model, stage);
    return button;
}
}  // namespace

void MenuDiceChoiceBuilder::SetUpModelCamera(Platform::Camera& camera, int size) {
    camera.fieldOfView = MODEL_FIELD_OF_VIEW;
    // The clip planes follow the depth, at a quarter of it and at twice it, so a model at
    // MODEL_DEPTH stays between them if that constant changes.
    camera.nearClipPlane = MODEL_DEPTH / 4;
    camera.farClipPlane = MODEL_DEPTH * 2;
    // Cleared to full transparency, so the button's own fill shows around the die.
    camera.backgroundColor = {0, 0, 0, 0};
    camera.cullingMask = 1u << MODEL_LAYER;
    camera.targetTexture = std::make_shared<Platform::RenderTexture>(size, size, "DiceModel");
}

void MenuDiceChoiceBuilder::ShowModelCamera(RectTransform& rect, const Platform::Camera& camera) {
    auto* picture = rect.gameObject()->AddComponent<Platform::RawImage>();
    picture->texture = camera.targetTexture;
    // Lets a click on the picture through to the button beneath it.
    picture->raycastTarget = false;
}

MenuDiceChoice* MenuDiceChoiceBuilder::Build(const ResourceObject& menus, const MenuWidgets::Palette& palette) {
    const ResourceObject values = SceneValues::ObjectOf(menus, "diceChoice");
    RectTransform* canvas = MenuWidgets::AddCanvas("MenuDiceChoice", 15);
    // The buttons find their models when they come into being, and every label translates itself before the menu
    // first sets its buttons up (which hides some): the menu comes last, onto a hierarchy already awake.
    canvas->gameObject()->SetActive(false);
    MenuWidgets::AddImage(*MenuWidgets::AddFullRect("Dim", *canvas->transform()), palette.dim, true);
    RectTransform* card = MenuWidgets::AddRect(
        "Card", *canvas->transform(), MenuWidgets::PlaceOf(values, "card", {{0.5f, 0.5f}, {1140, 1500}, 0}));
    MenuWidgets::AddImage(*card, palette.panel, true);
    card->gameObject()->AddComponent<MenuAppear>();
    MenuWidgets::AddLabel("Title", *card->transform(),
                          MenuWidgets::PlaceOf(values, "title", {{0.5f, 0.93f}, {900, 140}, 80}), "DICE_TITLE",
                          palette.title);
    Platform::Button* close = MenuWidgets::AddButton(
        "Close", *card->transform(), MenuWidgets::PlaceOf(values, "close", {{0.93f, 0.95f}, {130, 130}, 80}),
        "DICE_CLOSE", {palette.secondary, palette.secondaryText});
    Platform::Image* ring = MenuWidgets::AddImage(
        *MenuWidgets::AddRect("SelectCircle", *card->transform(),
                              MenuWidgets::PlaceOf(values, "ring", {{0.5f, 0.5f}, {340, 420}, 0})),
        RING, false);

    // Only the size is used; the position of each cell comes from its index in the loop below.
    const Place cell = MenuWidgets::PlaceOf(values, "cell", {{0.5f, 0.5f}, {320, 400}, 0});
    std::array<DiceButton*, MenuDiceChoice::TYPE_COUNT> buttons{};
    std::array<Platform::Button*, MenuDiceChoice::TYPE_COUNT> evolves{};
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Index 4 gives column 1 and row 1, so x = 0.2 + 0.3 = 0.5 and y = 0.68 - 0.33 = 0.35.
        const int column = static_cast<int>(i) % COLUMNS, row = static_cast<int>(i) / COLUMNS;
        const Place place{{0.2f + 0.3f * static_cast<float>(column), 0.68f - 0.33f * static_cast<float>(row)},
                          cell.size, 0};
        // Relies on FACE_COUNTS holding at least TYPE_COUNT entries.
        buttons[i] = AddTypeButton(*card->transform(), place, DiceBuilder::FACE_COUNTS[i], values, palette, evolves[i]);
    }

    RectTransform* grid = MenuWidgets::AddRect(
        "ProgressiveGrid", *card->transform(),
        MenuWidgets::PlaceOf(values, "progressive", {{0.5f, 0.13f}, {1100, 300}, 0}));
    auto* layout = grid->gameObject()->AddComponent<Platform::GridLayoutGroup>();
    layout->cellSize = {200, 260};
    layout->spacing = {14, 0};
    // One row, however many dice the grid holds: with the default width of 1100, five cells fit,
    // since 5 x 200 + 4 x 14 = 1056.
    layout->constraint = Platform::GridLayoutGroup::Constraint::FixedRowCount;
    layout->constraintCount = 1;
    canvas->gameObject()->SetActive(true);

    auto* menu = canvas->gameObject()->AddComponent<MenuDiceChoice>();
    menu->_close = close;
    menu->_selectCircle = ring;
    menu->_progressiveGrid = grid->transform();
    for (size_t i = 0; i < buttons.size(); ++i) {
        menu->_diceButtons[i] = buttons[i];
        menu->_evolveButtons[i] = evolves[i];
    }
    // The outer loop runs over the keys, so the list follows PROGRESSIVE_ORDER and not the order
    // of the cells. A key without a button adds nothing.
    for (const char* key : PROGRESSIVE_ORDER)
        for (DiceButton* button : buttons)
            if (button->Key() == key) menu->_progressiveUnlocks.emplace_back(button);
    return menu;
}

}  // namespace Orvane::Content
