/*
 * Plays the customization screen through simulated presses and drags, running frames through the
 * caller's `step` so that the menus can react. Each page goes through the same template: pick a
 * face, find the costliest cell that the mana allows, drag one onto the other, and wait. Whatever
 * is missing on the way ends that part quietly, without an error.
 */
#include "app/CustomizeBot.h"

#include <vector>

#include "app/HeadlessScene.h"
#include "core/Game.h"
#include "customization/MenuCustomize.h"
#include "platform/base/Random.h"
#include "platform/ui/ButtonPress.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTestDriver.h"

namespace Orvane::App {

namespace {
// Long enough for the screen to show, a page to glide and a lone report's pairing window to close.
constexpr float SETTLE_SECONDS = 0.4f;

// 0.4 s at 60 frames a second comes to some 24 steps.
void Wait(const std::function<void()>& step) {
    for (int i = 0; i < static_cast<int>(SETTLE_SECONDS / HEADLESS_FRAME); ++i) step();
}

// The most expensive item that fits on `face` in place of what it holds, other than that; none when nothing does.
template <class Panel>
DragDrop* Strongest(const Panel& panel, const DragDrop& face) {
    // The item on the face gives its cost back when replaced. With a maximum of 10, 8 in use and a
    // face costing 3, the budget is 5.
    const int budget = panel.ManaMax() - panel.Mana() + face.Cost();
    const DragDrop* current = Panel::CellOf(face.icon ? face.icon->sprite() : nullptr);
    DragDrop* best = nullptr;
    for (const auto& cell : panel.Unequiped()) {
        if (!cell || cell.Get() == current || !cell->IsDragable() || cell->Cost() > budget) continue;
        // The strict comparison keeps the first of several equally costly cells. The winner may
        // cost less than the item it replaces.
        if (best == nullptr || cell->Cost() > best->Cost()) best = cell.Get();
    }
    return best;
}

template <class Panel>
void EquipStrongest(Platform::Scene& scene, const Panel* panel, const std::function<void()>& step) {
    if (panel == nullptr) return;
    std::vector<DragDrop*> shown;
    for (const auto& face : panel->Equiped())
        if (face && face->gameObject()->activeInHierarchy() && face->IsDroppable()) shown.push_back(face.Get());
    if (shown.empty()) return;
    // Used as an index, this relies on Range leaving out its upper bound; the list is known not to
    // be empty here.
    DragDrop* face = shown[static_cast<size_t>(Platform::Random::Range(0, static_cast<int>(shown.size())))];
    DragDrop* item = Strongest(*panel, *face);
    if (item == nullptr) return;
    const auto* from = item->GetComponent<Platform::RectTransform>();
    const auto* to = face->GetComponent<Platform::RectTransform>();
    if (from == nullptr || to == nullptr) return;
    Platform::UiTestDriver::Drag(scene, Platform::UiTestDriver::CenterOf(*from), Platform::UiTestDriver::CenterOf(*to),
                                 8);
    Wait(step);
}
}  // namespace

void CustomizeBot::MaybeCustomize(Platform::Scene& scene, const std::function<void()>& step) {
    if (Platform::Random::Value() < CUSTOMIZE_CHANCE) Customize(scene, step);
}

void CustomizeBot::Customize(Platform::Scene& scene, const std::function<void()>& step) {
    Game* game = NQBehaviour::GAME.Get();
    MenuCustomize* menu = game != nullptr ? game->menuCustomize.Get() : nullptr;
    // Outside Home nothing is pressed and no frame is run.
    if (menu == nullptr || !game->menuHome || game->state() != Game::States::Home) return;
    // The home menu wires its buttons at its first frame.
    step();
    if (!Platform::ButtonPress::Press(game->menuHome->bCustom.Get())) return;
    Wait(step);
    EquipStrongest(scene, menu->MonsterPanel(), step);
    if (Platform::ButtonPress::Press(menu->next())) {
        Wait(step);
        EquipStrongest(scene, menu->BuffPanel(), step);
    }
    Platform::ButtonPress::Press(menu->done());
    step();
}

}  // namespace Orvane::App
