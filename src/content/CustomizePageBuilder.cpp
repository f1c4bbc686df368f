/*
 * Builds the contents of one customization page from the top down: title, mana gauge with its plus
 * button, face grid, inventory grid and, when a template is given, the turning preview die.
 * BuildParts makes the objects and collects pointers to those the panel needs; the Build template
 * in the header then adds the panel and passes them on. Nothing here reads a catalog: items, faces
 * and their order come ready in Page.
 */
#include "content/CustomizePageBuilder.h"

#include "content/ModelStage.h"
#include "content/ModelStageSwitch.h"
#include "dice/Dice.h"
#include "dice/ManaMeter.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Orvane::Content {

using Platform::Color;
using Platform::GridLayoutGroup;
using Platform::RectTransform;
using Place = MenuWidgets::Place;

namespace {
const Color TRACK{0.03f, 0.04f, 0.08f, 1};
const Color MANA{0.3f, 0.55f, 1, 1};
// Wider than the band under the inventory: its empty margins overlap the cells, the die itself stays in the band.
const Place PREVIEW{{0.5f, 0.15f}, {640, 640}, 0};
constexpr int PREVIEW_TEXTURE = 512;

// Returns the transform that cells are to be parented to; the layout group then places them, so
// cells need no position of their own.
Platform::Transform* AddGrid(const char* name, Platform::Transform& page, const Place& place,
                             Platform::Vector2 cellSize, Platform::Vector2 spacing, int columns) {
    RectTransform* rect = MenuWidgets::AddRect(name, page, place);
    auto* grid = rect->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = cellSize;
    grid->spacing = spacing;
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    grid->childAlignment = Platform::TextAnchor::UpperCenter;
    return rect->transform();
}

// The component sits on the track and is handed the fill and the text, both children of the track.
// The fill covers the full track and is cut horizontally, so the level shows without resizing it.
ManaMeter* AddMeter(Platform::Transform& page) {
    RectTransform* track = MenuWidgets::AddRect("ManaMeter", page, {{0.45f, 0.885f}, {820, 84}, 0});
    MenuWidgets::AddImage(*track, TRACK, false);
    Platform::Image* fill = MenuWidgets::AddImage(*MenuWidgets::AddFullRect("Fill", *track->transform()), MANA, false);
    fill->type = Platform::Image::Type::Filled;
    fill->fillMethod = Platform::Image::FillMethod::Horizontal;
    fill->fillOrigin = 0;
    auto* text = MenuWidgets::AddFullRect("Mana", *track->transform())->gameObject()->AddComponent<Platform::Text>();
    text->fontSize = 58;
    text->fontStyle = Platform::FontStyle::Bold;
    text->alignment = Platform::TextAnchor::MiddleCenter;
    text->raycastTarget = false;
    auto* meter = track->gameObject()->AddComponent<ManaMeter>();
    meter->SetFill(fill);
    meter->SetText(text);
    return meter;
}

// The current die, turning, in the band under the inventory: drawn on a model stage of its own, shown in a picture
// that lets the pointer through to the cells under its empty corners.
Dice* AddPreview(Platform::Transform& page, const CustomizePageBuilder::Page& values) {
    RectTransform* picture = MenuWidgets::AddRect("Preview", page, PREVIEW);
    // Each page type has its own stage name, so the monster and buff previews can be told apart in
    // the scene.
    const char* name = values.type == DDType::Buff ? "BuffPreviewStage" : "MonsterPreviewStage";
    Platform::Camera* stage = ModelStage::Build(name, values.previewStage, PREVIEW_TEXTURE, *picture);
    Platform::GameObject* model = ModelStage::AddModel(*values.previewTemplate->gameObject(), *stage);
    // Without a model, or without a Dice on it, the preview stays null and the panel is given null
    // for its die.
    Dice* preview = model != nullptr ? model->GetComponent<Dice>() : nullptr;
    if (preview != nullptr) preview->SetRenderProperties();
    ModelStageSwitch::Attach(*picture->gameObject(), *stage->gameObject());
    return preview;
}
}  // namespace

CustomizePageBuilder::Parts CustomizePageBuilder::BuildParts(RectTransform& page, const Page& values,
                                                             const MenuWidgets::Palette& palette) {
    Platform::Transform& root = *page.transform();
    Parts parts;
    MenuWidgets::AddLabel("Title", root, {{0.5f, 0.955f}, {1100, 120}, 84}, values.titleKey, palette.title);
    parts.meter = AddMeter(root);
    parts.plus = MenuWidgets::AddButton("Plus", root, {{0.88f, 0.885f}, {130, 130}, 90}, "CUSTOMIZE_PLUS",
                                        {palette.primary, palette.primaryText});

    MenuWidgets::AddLabel("FacesTitle", root, {{0.5f, 0.815f}, {1100, 90}, 56}, "CUSTOMIZE_FACES", palette.title);
    // Six columns take 6 * 170 + 5 * 24 = 1140 of the 1180 width, and the twelve faces make two
    // rows of 2 * 170 + 24 = 364 in the 380 height. Changing the cell size or spacing means
    // redoing this sum.
    parts.equiped = AddGrid("Faces", root, {{0.5f, 0.7f}, {1180, 380}, 0},
                            {CustomizeCells::FACE_SIZE, CustomizeCells::FACE_SIZE}, {24, 24}, 6);
    // Hidden cells are created as well, so the grid holds a cell for every face from the start.
    // With twelve faces and `shownFaces` at 6, Face0 to Face5 are active and Face6 to Face11 are
    // not.
    for (size_t i = 0; i < values.faces.size(); ++i) {
        DragDrop* face = CustomizeCells::AddFaceCell(*parts.equiped, values.faces[i], values.type);
        face->gameObject()->SetName("Face" + std::to_string(i));
        face->gameObject()->SetActive(static_cast<int>(i) < values.shownFaces);
    }

    MenuWidgets::AddLabel("InventoryTitle", root, {{0.5f, 0.575f}, {1100, 90}, 56}, "CUSTOMIZE_INVENTORY",
                          palette.title);
    // A row is 6 * 176 + 5 * 24 = 1176 wide, just inside 1180. Three rows need 3 * 226 + 2 * 48 =
    // 774 of the 920 height and a fourth would need 1048, so the area has room for 18 cells.
    parts.unequiped = AddGrid("Inventory", root, {{0.5f, 0.3f}, {1180, 920}, 0},
                              {CustomizeCells::INVENTORY_WIDTH, CustomizeCells::INVENTORY_HEIGHT}, {24, 48}, 6);
    // The cells are collected in the order of `values.inventory`. CustomizeInventory::Link pairs
    // cells with items by index, so this order must be kept.
    for (const CustomizeItem& item : values.inventory)
        parts.inventoryCells.push_back(CustomizeCells::AddInventoryCell(*parts.unequiped, item, values.type));

    if (values.previewTemplate != nullptr) parts.preview = AddPreview(root, values);
    return parts;
}

}  // namespace Orvane::Content
