#pragma once

#include <vector>

#include "content/CustomizeCells.h"
#include "content/MenuWidgets.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Orvane {
class Dice;
class ManaMeter;
}  // namespace Orvane

namespace Orvane::Content {

// One page of the customization screen: its title, the mana gauge with its "+" button, the twelve face cells and the
// inventory, and the panel (CustomizeMonster or CustomizeBuff) that holds them. Built while the screen is inactive,
// so that every cell and the panel wake up with their references set.
class CustomizePageBuilder {
public:
    static constexpr int FACE_CELLS = 12;

    struct Page {
        const char* titleKey = "";
        DDType type = DDType::Monster;
        // In cell order; elements 0 and 1 are the free, unlimited items that fill cleared faces.
        std::vector<CustomizeItem> inventory;
        // One per face cell, face 0 first; the cells from `shownFaces` on start hidden.
        std::vector<CustomizeItem> faces;
        int shownFaces = 6;
        // The preview die starts as a copy of this template, on the model stage of slot `previewStage`.
        const Dice* previewTemplate = nullptr;
        int previewStage = 0;
    };

    // What the panel is wired to.
    struct Parts {
        Platform::Transform* equiped = nullptr;
        Platform::Transform* unequiped = nullptr;
        Platform::Button* plus = nullptr;
        ManaMeter* meter = nullptr;
        // The die turning on the page's model stage, which is on while the page's picture of it is on screen.
        Dice* preview = nullptr;
        std::vector<DragDrop*> inventoryCells;
    };

    // Fills `page` (a rectangle of the scroll view's content).
    static Parts BuildParts(Platform::RectTransform& page, const Page& values, const MenuWidgets::Palette& palette);

    template <class Panel>
    static Panel* Build(Platform::RectTransform& page, const Page& values, const MenuWidgets::Palette& palette,
                        Parts* built = nullptr) {
        const Parts parts = BuildParts(page, values, palette);
        auto* panel = page.gameObject()->AddComponent<Panel>();
        panel->SetGroups(parts.equiped, parts.unequiped);
        panel->SetPlusButton(parts.plus);
        panel->SetMeter(parts.meter);
        panel->SetRenderDice(parts.preview);
        panel->SetManaSprite(CustomizeCells::ManaCrystal());
        if (built != nullptr) *built = parts;
        return panel;
    }
};

}  // namespace Orvane::Content
