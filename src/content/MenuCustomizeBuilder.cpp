/*
 * Assembles the customization screen in two stages. First it gathers what the pages need, the
 * inventories, the face sets and the starting faces, and gives up with null if one is lacking.
 * Then it creates an inactive canvas, puts a scroll view with both pages on it, links the catalog
 * records to the new inventory cells and adds the buttons. MenuCustomize receives the references
 * while the canvas still sleeps, and only then is the canvas switched on. The cells reported by
 * the monster page also give the tutorial finger its start and end.
 */
#include "content/MenuCustomizeBuilder.h"

#include <optional>
#include <string>
#include <vector>

#include "content/CustomizeInventory.h"
#include "content/CustomizePageBuilder.h"
#include "content/SceneValues.h"
#include "customization/MenuCustomize.h"
#include "customization/ScrollPageSnap.h"
#include "dice/Dice.h"
#include "dice/DiceDataAsset.h"
#include "content/TutoFingerLook.h"
#include "dice/TutoFinger.h"
#include "platform/base/Log.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "progression/BuffDatas.h"
#include "progression/MonsterDatas.h"

namespace Orvane::Content {

using Platform::RectTransform;

namespace {
constexpr int SORTING_ORDER = 15;
// Names the preview die and its face set as well as the count of faces shown, so another value
// needs assets registered under the matching names.
constexpr int SHOWN_FACES = 6;
// Where the pages' preview dice stand, beside the other menus' model stages.
constexpr int MONSTER_STAGE = -2, BUFF_STAGE = -3;

// Which die a page shows and where its starting faces come from: "Dice/D6<kind>" and "DiceData/D6<kind>".
template <class Catalog>
std::optional<CustomizePageBuilder::Page> PageValues(const char* kind, const char* titleKey, DDType type,
                                                     const CustomizeInventory& inventory, const Catalog& catalog,
                                                     int previewStage) {
    const std::string name = "D" + std::to_string(SHOWN_FACES) + kind;
    const auto* faceSet = Platform::Resources::Load<DiceDataAsset>("DiceData/" + name);
    if (faceSet == nullptr) {
        Platform::Log::Error("content", "the customization screen has no face set DiceData/" + name);
        return std::nullopt;
    }
    auto faces = inventory.StartingFaces(*faceSet, catalog, CustomizePageBuilder::FACE_CELLS);
    if (!faces) return std::nullopt;
    CustomizePageBuilder::Page page;
    page.titleKey = titleKey;
    page.type = type;
    page.inventory = inventory.items;
    // Dereferences the moved optional, so the faces are moved into the page instead of copied.
    page.faces = *std::move(faces);
    page.shownFaces = SHOWN_FACES;
    page.previewTemplate = Platform::Resources::Load<Dice>("Dice/" + name);
    page.previewStage = previewStage;
    return page;
}

RectTransform* AddPage(const char* name, Platform::Transform& content, float left) {
    RectTransform* page = MenuWidgets::AddFullRect(name, content);
    // The anchors are fractions of the content, which is two viewports wide, so half of it fills
    // the viewport: left 0 is the first page, 0.5 the second.
    page->SetAnchors({left, 0}, {left + 0.5f, 1});
    return page;
}

// The view over both pages; a drag on it (not on a cell) turns the page.
Platform::ScrollRect* AddScrollView(Platform::Transform& canvas, RectTransform*& content) {
    RectTransform* viewport = MenuWidgets::AddFullRect("Pages", canvas);
    // Leaves the bottom 13.5% of the canvas to the buttons, placed by default at 0.1, and the top
    // 9.5% to the title and the back button at 0.955.
    viewport->SetAnchors({0, 0.135f}, {1, 0.905f});
    // Fully transparent: it is there to catch drags, not to be seen.
    MenuWidgets::AddImage(*viewport, {0, 0, 0, 0}, true);
    viewport->gameObject()->AddComponent<Platform::RectMask2D>();
    content = MenuWidgets::AddFullRect("Content", *viewport->transform());
    // An anchor past 1 reaches beyond the parent, which makes the content twice as wide as the
    // viewport.
    content->SetAnchors({0, 0}, {2, 1});
    auto* view = viewport->gameObject()->AddComponent<Platform::ScrollRect>();
    view->content = content;
    view->horizontal = true;
    view->vertical = false;
    // Without inertia the content does not coast on after a drag, which leaves the final position
    // to ScrollPageSnap.
    view->inertia = false;
    viewport->gameObject()->AddComponent<ScrollPageSnap>();
    return view;
}

TutoFinger* AddTutoFinger(Platform::Transform& canvas, Platform::Transform* from, Platform::Transform* to) {
    RectTransform* finger = MenuWidgets::AddRect("TutoFinger", canvas, {{0.5f, 0.5f}, {1, 1}, 0});
    TutoFingerLook::Dress(*finger, 200, {600, 86}, 48, TutoFingerLook::DRAG_ONTO_FACE_KEY);
    auto* tuto = finger->gameObject()->AddComponent<TutoFinger>();
    tuto->SetPoints(from, nullptr, to);
    return tuto;
}
}  // namespace

MenuCustomize* MenuCustomizeBuilder::Build(const ResourceObject& menus, const MenuWidgets::Palette& palette,
                                           MonsterDatas& monsters, BuffDatas& buffs) {
    const std::optional<CustomizeInventory> monsterItems = CustomizeInventory::Monsters();
    const std::optional<CustomizeInventory> buffItems = CustomizeInventory::Buffs();
    // The checks that can end the build all come before the canvas is created, so a null result
    // leaves no half-built screen in the scene.
    if (!monsterItems || !buffItems) return nullptr;
    const auto monsterPage =
        PageValues("Monster", "CUSTOMIZE_MONSTERS", DDType::Monster, *monsterItems, monsters, MONSTER_STAGE);
    const auto buffPage = PageValues("Buff", "CUSTOMIZE_BUFFS", DDType::Buff, *buffItems, buffs, BUFF_STAGE);
    if (!monsterPage || !buffPage) return nullptr;

    const ResourceObject values = SceneValues::ObjectOf(menus, "customize");
    RectTransform* canvas = MenuWidgets::AddCanvas("MenuCustomize", SORTING_ORDER);
    // The bottom row of buttons sits above the advertisement banner strip.
    // Everything wakes up with its references set when the screen is switched on at the end.
    canvas->gameObject()->SetActive(false);
    Platform::Transform& root = *canvas->transform();
    // Siblings are drawn in the order of their creation, so the background comes first, under all
    // the rest.
    MenuWidgets::AddImage(*MenuWidgets::AddFullRect("Background", root), {0.06f, 0.07f, 0.11f, 1}, true);
    MenuWidgets::AddLabel("Title", root, MenuWidgets::PlaceOf(values, "title", {{0.5f, 0.955f}, {900, 150}, 92}),
                          "CUSTOMIZE_TITLE", palette.title);

    RectTransform* content = nullptr;
    Platform::ScrollRect* view = AddScrollView(root, content);
    CustomizePageBuilder::Parts monsterParts;
    auto* monsterPanel = CustomizePageBuilder::Build<CustomizeMonster>(
        *AddPage("MonsterPage", *content->transform(), 0), *monsterPage, palette, &monsterParts);
    CustomizePageBuilder::Parts buffParts;
    auto* buffPanel = CustomizePageBuilder::Build<CustomizeBuff>(*AddPage("BuffPage", *content->transform(), 0.5f),
                                                                 *buffPage, palette, &buffParts);
    // Has to follow the building of the pages, which creates the cells the records are pointed at,
    // and comes before the canvas is switched on.
    monsterItems->Link(monsters, monsterParts.inventoryCells);
    buffItems->Link(buffs, buffParts.inventoryCells);

    const MenuWidgets::ButtonLook secondary{palette.secondary, palette.secondaryText};
    auto* back = MenuWidgets::AddButton(
        "Back", root, MenuWidgets::PlaceOf(values, "back", {{0.09f, 0.955f}, {200, 140}, 44}), "GAME_BACK", secondary);
    auto* prev =
        MenuWidgets::AddButton("Prev", root, MenuWidgets::PlaceOf(values, "prev", {{0.11f, 0.1f}, {200, 150}, 90}),
                               "CUSTOMIZE_PREV", secondary);
    auto* next =
        MenuWidgets::AddButton("Next", root, MenuWidgets::PlaceOf(values, "next", {{0.89f, 0.1f}, {200, 150}, 90}),
                               "CUSTOMIZE_NEXT", secondary);
    auto* done =
        MenuWidgets::AddButton("Done", root, MenuWidgets::PlaceOf(values, "done", {{0.5f, 0.1f}, {560, 150}, 80}),
                               "CUSTOMIZE_DONE", {palette.primary, palette.primaryText});

    // Added while the canvas is still inactive, so the setters below run before the component
    // wakes.
    auto* menu = canvas->gameObject()->AddComponent<MenuCustomize>();
    menu->SetButtons(done, back, prev, next);
    menu->SetScrollRect(view);
    menu->SetPanels(monsterPanel, buffPanel);
    // The tutorial drags the first item that costs something onto the first face.
    Platform::Transform* firstFace =
        monsterParts.equiped->childCount() > 0 ? monsterParts.equiped->GetChild(0) : nullptr;
    // Index 2 exists only with three cells or more; with fewer, the finger is given null as its
    // start.
    Platform::Transform* source =
        monsterParts.inventoryCells.size() > 2 ? monsterParts.inventoryCells[2]->transform() : nullptr;
    menu->tuto = AddTutoFinger(root, source, firstFace);
    // Last, so that it is drawn over everything.
    menu->_fakeImage = CustomizeCells::AddGhost(root);
    canvas->gameObject()->SetActive(true);
    // Hidden once awake, so that the finger's words have been looked up.
    menu->tuto->gameObject()->SetActive(false);
    return menu;
}

}  // namespace Orvane::Content
