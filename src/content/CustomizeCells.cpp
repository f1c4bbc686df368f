/*
 * Builds the cells of the customize screen and draws the symbols they use. One routine makes both
 * kinds of cell: those of the inventory can be dragged and count their stock, those of a die's
 * faces can be dropped on and have no count. The ghost is a bare icon that is returned inactive.
 * Symbols are drawn on first request and registered by path, so later requests share the same
 * sprite.
 */
#include "content/CustomizeCells.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/MenuWidgets.h"
#include "customization/MonsterIcon.h"
#include "customization/MonsterValues.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Orvane::Content {

using Platform::Color;
using Platform::RectTransform;
using Platform::Vector2;

namespace {
constexpr int SYMBOL_SIZE = 96;
// Per axis, so nine samples a pixel and ten possible levels of coverage.
constexpr int SAMPLES = 3;
const Color BADGE{0.2f, 0.45f, 0.95f, 1};
const Color LOCK_SHADE{0.02f, 0.02f, 0.05f, 0.65f};
const Color STOCK_TEXT{1, 1, 1, 1};

// A picture of one colour whose coverage `inside` decides; x and y run from -1 to 1, y upwards.
Platform::Sprite* Symbol(const char* path, const Color& color, const std::function<bool(float, float)>& inside) {
    // A registered path wins over the colour and the shape passed in, so each path must stand for
    // one picture only.
    if (auto* existing = Platform::Resources::Load<Platform::Sprite>(path)) return existing;
    std::vector<uint8_t> rgba(static_cast<size_t>(SYMBOL_SIZE * SYMBOL_SIZE * 4));
    for (int row = 0; row < SYMBOL_SIZE; ++row)
        for (int column = 0; column < SYMBOL_SIZE; ++column) {
            int covered = 0;
            for (int sy = 0; sy < SAMPLES; ++sy)
                for (int sx = 0; sx < SAMPLES; ++sx)
                    covered += inside((column + (sx + 0.5f) / SAMPLES) * 2.0f / SYMBOL_SIZE - 1,
                                      1 - (row + (sy + 0.5f) / SAMPLES) * 2.0f / SYMBOL_SIZE)
                                   ? 1
                                   : 0;
            uint8_t* pixel = &rgba[static_cast<size_t>((row * SYMBOL_SIZE + column) * 4)];
            // The colour is written to uncovered pixels too and only alpha varies, which keeps
            // edges free of a dark fringe when the picture is scaled. The channels are not clamped
            // and must lie within 0 to 1: 1.2 would come to 306 and wrap to 50. The colour's own
            // alpha is not used.
            pixel[0] = static_cast<uint8_t>(std::lround(color.r * 255));
            pixel[1] = static_cast<uint8_t>(std::lround(color.g * 255));
            pixel[2] = static_cast<uint8_t>(std::lround(color.b * 255));
            // Five covered samples of nine give 141.67, stored as 142.
            pixel[3] = static_cast<uint8_t>(std::lround(255.0f * covered / (SAMPLES * SAMPLES)));
        }
    auto sprite = std::make_unique<Platform::Sprite>(path, SYMBOL_SIZE, SYMBOL_SIZE, std::move(rgba));
    return static_cast<Platform::Sprite*>(Platform::Resources::AddAsset(path, std::move(sprite)));
}

Platform::Text* AddNumber(const char* name, Platform::Transform& parent, int fontSize, const Color& color) {
    auto* text = MenuWidgets::AddFullRect(name, parent)->gameObject()->AddComponent<Platform::Text>();
    text->fontSize = fontSize;
    text->fontStyle = Platform::FontStyle::Bold;
    text->alignment = Platform::TextAnchor::MiddleCenter;
    text->color = color;
    // Lets a press on the number reach the cell behind it.
    text->raycastTarget = false;
    return text;
}

// The tile, its icon (on a square on top of the tile) and the values, with the cost badge whose label sits two
// levels under it, as the values expect.
DragDrop* AddCell(Platform::Transform& parent, const CustomizeItem& item, DDType type, Vector2 size, bool inventory) {
    Platform::GameObject* object = Platform::GameObject::Create("Cell", &parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    auto* cell = object->AddComponent<DragDrop>();
    cell->SetType(type);
    // Exactly one of the two flags is set: a cell is either where a drag starts or where it may
    // end.
    cell->isDraggable = inventory;
    cell->isDroppable = !inventory;
    cell->image = MenuWidgets::AddImage(*rect, item.tile, true);

    // The icon hangs from the middle of the top edge, and its drop equals the margin at the sides.
    // A cell 200 wide has an icon of 164 with 18 free on the left, on the right and above; the
    // remaining height stays free below it.
    const float side = size.x * 0.82f;
    RectTransform* iconRect = MenuWidgets::AddRect("Icon", *rect->transform(), {{0.5f, 1}, {side, side}, 0});
    iconRect->SetPivot({0.5f, 1});
    iconRect->SetAnchoredPosition({0, -(size.x - side) / 2});
    cell->icon = MenuWidgets::AddImage(*iconRect, Color::white(), false);
    cell->icon->SetSprite(item.sprite);
    cell->icon->preserveAspect = true;
    // Shares the image with the cell, so a sprite set through either one shows in both.
    object->AddComponent<MonsterIcon>()->_monsterImage = cell->icon;

    auto* values = object->AddComponent<MonsterValues>();
    values->cost = item.cost;
    // A face cell is unlimited whatever stock the item carries.
    values->stock = inventory ? item.stock : DragDropValues::UNLIMITED;
    RectTransform* badge = MenuWidgets::AddRect("CostBadge", *rect->transform(), {{1, 1}, {84, 84}, 0});
    // Hangs the badge over the cell's top right corner: of its 84 units, 21 stick out on each of
    // the two sides and 63 lie within.
    badge->SetPivot({0.75f, 0.75f});
    MenuWidgets::AddImage(*badge, BADGE, false)->SetSprite(MenuWidgets::Disc());
    values->costText =
        AddNumber("Cost", *MenuWidgets::AddFullRect("Inner", *badge->transform())->transform(), 52, Color::white());
    // Room for the count exists in the inventory only; on a face cell stockText is not assigned
    // here.
    if (inventory) {
        RectTransform* strip = MenuWidgets::AddRect("Stock", *rect->transform(), {{0.5f, 0}, {size.x, 64}, 0});
        strip->SetPivot({0.5f, 0});
        values->stockText = AddNumber("Label", *strip->transform(), 54, STOCK_TEXT);
    }
    RectTransform* lock = MenuWidgets::AddFullRect("Padlock", *rect->transform());
    MenuWidgets::AddImage(*lock, LOCK_SHADE, false);
    RectTransform* shackle = MenuWidgets::AddRect("Symbol", *lock->transform(), {{0.5f, 0.55f}, {120, 120}, 0});
    MenuWidgets::AddImage(*shackle, Color::white(), false)->SetSprite(CustomizeCells::Padlock());
    // The cell refers to the shade image, and the padlock symbol is a child of that same object,
    // so switching the object on or off takes both along. Cells start unlocked.
    cell->lockimg = lock->gameObject()->GetComponent<Platform::Image>();
    lock->gameObject()->SetActive(false);
    // Handed over last, when cost, stock and the texts are all filled in.
    cell->SetValues(values);
    return cell;
}
}  // namespace

DragDrop* CustomizeCells::AddInventoryCell(Platform::Transform& parent, const CustomizeItem& item, DDType type) {
    return AddCell(parent, item, type, {INVENTORY_WIDTH, INVENTORY_HEIGHT}, true);
}

DragDrop* CustomizeCells::AddFaceCell(Platform::Transform& parent, const CustomizeItem& item, DDType type) {
    return AddCell(parent, item, type, {FACE_SIZE, FACE_SIZE}, false);
}

// Neither draggable nor droppable, so the ghost cannot become the start or the target of a drag
// itself. It has no tile, no values and no sprite yet.
DragDrop* CustomizeCells::AddGhost(Platform::Transform& parent) {
    RectTransform* rect = MenuWidgets::AddRect("DragGhost", parent, {{0.5f, 0.5f}, {GHOST_SIZE, GHOST_SIZE}, 0});
    auto* ghost = rect->gameObject()->AddComponent<DragDrop>();
    ghost->isDraggable = false;
    ghost->isDroppable = false;
    ghost->icon = MenuWidgets::AddImage(*rect, Color::white(), false);
    ghost->icon->preserveAspect = true;
    rect->gameObject()->SetActive(false);
    return ghost;
}

Platform::Sprite* CustomizeCells::Padlock() {
    return Symbol("Sprites/UI/Padlock", Color::white(), [](float x, float y) {
        const bool body = std::fabs(x) <= 0.62f && y >= -0.85f && y <= 0.1f;
        const float ring = std::hypot(x, y - 0.1f);
        // The upper half of a ring centred on the top edge of the body, 0.18 thick and reaching up
        // to y = 0.58.
        const bool shackle = y > 0.1f && ring >= 0.3f && ring <= 0.48f;
        // A round hole with a slot below it. It is cut from the body alone and stays transparent,
        // so the background shows through.
        const bool keyhole = std::hypot(x, y + 0.3f) <= 0.13f || (std::fabs(x) <= 0.06f && y < -0.3f && y > -0.62f);
        return (body && !keyhole) || shackle;
    });
}

Platform::Sprite* CustomizeCells::ManaCrystal() {
    // A diamond with corners at x = 0.62 and y = 0.95 to either side of the centre. The point
    // (0.31, 0.475) gives 0.5 + 0.5 = 1 and lies just on its edge.
    return Symbol("Sprites/UI/Mana", {0.35f, 0.6f, 1, 1},
                  [](float x, float y) { return std::fabs(x) / 0.62f + std::fabs(y) / 0.95f <= 1; });
}

}  // namespace Orvane::Content
