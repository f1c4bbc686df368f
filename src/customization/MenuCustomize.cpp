/*
 * Runs the two-page customization screen and passes calls from the rest of the game on to its
 * monster and buff panels. Awake binds the buttons and the scroll view, whose movement decides
 * which page button shows. LoadData and SaveData copy the panels and the tutorial flag from and to
 * GameSaver::data. Display starts the tutorial finger while that flag is 0 and the level is high
 * enough, and Leave updates the dice before it brings up the home menu.
 */
#include "customization/MenuCustomize.h"

#include <optional>
#include <string>
#include <string_view>

#include "core/Game.h"
#include "customization/DamagedPanel.h"
#include "customization/ScrollPageSnap.h"
#include "progression/DataManager.h"
#include "progression/GameSaver.h"

namespace Orvane {

namespace {
// Restores one panel, unless its saved record does not fit it: then the record is kept aside.
template <class Panel>
void LoadPanel(Panel* panel, const std::optional<PanelData>& record, std::string_view name) {
    // A save without this record leaves the panel as it is.
    if (panel == nullptr || !record) return;
    const std::string problem = panel->ProblemWith(*record);
    if (!problem.empty()) {
        DamagedPanel::KeepAside(name, *record, problem);
        return;
    }
    panel->LoadData(record);
}
}  // namespace

void MenuCustomize::SetButtons(Platform::Button* done, Platform::Button* back, Platform::Button* prev,
                               Platform::Button* next) {
    _done = done;
    _bBack = back;
    _bPrev = prev;
    _bNext = next;
}

void MenuCustomize::SetPanels(CustomizeMonster* monsterPanel, CustomizeBuff* buffPanel) {
    _monsterPanel = monsterPanel;
    _buffPanel = buffPanel;
}

// Listeners are added only here, so a button or scroll view set afterwards would not reach these
// methods.
void MenuCustomize::Awake() {
    AMenu::Awake();
    for (const auto& leave : {_done, _bBack})
        if (leave) leave->onClick.Add(this, &MenuCustomize::Leave);
    if (_bNext) _bNext->onClick.Add(this, &MenuCustomize::Next);
    if (_bPrev) _bPrev->onClick.Add(this, &MenuCustomize::Prev);
    if (_scrollRect) _scrollRect->onValueChanged.Add(this, &MenuCustomize::UpdatePageButtons);
}

void MenuCustomize::Start() {
    // Not on creation: the button's label wakes up after this menu and would miss its translation.
    if (_bPrev) _bPrev->gameObject()->SetActive(false);
}

void MenuCustomize::Init() {
    if (_monsterPanel) _monsterPanel->Init();
    if (_buffPanel) _buffPanel->Init();
}

void MenuCustomize::LoadData() {
    const GameData& data = GameSaver::data;
    // Any saved number other than 0 becomes 1, the value SetTuto writes.
    _seenTuto = data.seenTuto != 0 ? 1 : 0;
    LoadPanel(_monsterPanel.Get(), data.monsterPanelData, "monsterPanelData");
    LoadPanel(_buffPanel.Get(), data.buffPanelData, "buffPanelData");
}

void MenuCustomize::SaveData() const {
    GameData& data = GameSaver::data;
    data.seenTuto = _seenTuto;
    if (_monsterPanel) data.monsterPanelData = _monsterPanel->SaveData();
    if (_buffPanel) data.buffPanelData = _buffPanel->SaveData();
}

void MenuCustomize::UpdateDices() {
    if (_monsterPanel) _monsterPanel->UpdateDices();
    if (_buffPanel) _buffPanel->UpdateDices();
}

void MenuCustomize::UpdateFaces(Dice* monsterDice, Dice* buffDice, int nb) {
    if (_monsterPanel) _monsterPanel->UpdateFacesNumber(nb);
    if (_buffPanel) _buffPanel->UpdateFacesNumber(nb);
    if (_monsterPanel) _monsterPanel->ReplaceRenderDice(monsterDice);
    if (_buffPanel) _buffPanel->ReplaceRenderDice(buffDice);
}

void MenuCustomize::TryToChange(DragDrop* dd) {
    if (dd != nullptr) WithPanelOf(*dd, [dd](auto& panel) { panel.TryToChange(dd); });
}

void MenuCustomize::EquipLatest(DragDrop* latest) {
    if (latest != nullptr) WithPanelOf(*latest, [latest](auto& panel) { panel.EquipLatest(latest); });
}

// The first call ends the tutorial. The flag then makes later calls return before they touch the
// finger, and SaveData carries it into the save.
void MenuCustomize::SetTuto() {
    if (_seenTuto != 0) return;
    _seenTuto = 1;
    if (tuto) tuto->StopEverything();
}

void MenuCustomize::Display() {
    AMenu::Display();
    if (!tuto) return;
    const int level = DATAMANAGER ? DATAMANAGER->GetLevel() : DataManager::DEFAULT_LEVEL;
    // A level below 2 stops the finger without marking the tutorial as seen, so it can still show
    // once level 2 is reached.
    if (level < TUTO_LEVEL || _seenTuto != 0) {
        tuto->StopEverything();
        return;
    }
    tuto->gameObject()->SetActive(true);
    // The finger is tested again in the callback because it may be gone when the delay ends.
    InvokeCallback(TUTO_DELAY, [this] {
        if (tuto) tuto->SetSequence();
    });
}

void MenuCustomize::Leave() {
    UpdateDices();
    if (GAME && GAME->menuHome) GAME->menuHome->Display();
    Hide();
}

void MenuCustomize::Next() {
    if (!_scrollRect) return;
    const float p = _scrollRect->horizontalNormalizedPosition();
    // Steps up from page 0 to the first page more than 0.01 ahead: 0.4 gives 1. The margin lets a
    // position of -0.005 still count as page 0; without it the scroll would go to 0 instead of 1.
    float x = 0;
    while (p >= x - 0.01f) x += 1;
    ScrollTo(x);
}

void MenuCustomize::Prev() {
    if (!_scrollRect) return;
    const float p = _scrollRect->horizontalNormalizedPosition();
    // Mirrors Next from page 1 downwards: 0.6 gives 0, and so does 1.005, which without the margin
    // would give page 1 again.
    float x = 1;
    while (p <= x + 0.01f) x -= 1;
    ScrollTo(x);
}

// Dereferences _scrollRect without a test, so a caller must test it first, as Next and Prev do.
void MenuCustomize::ScrollTo(float page) { ScrollPageSnap::ScrollTo(*_scrollRect, page, PAGE_TWEEN); }

void MenuCustomize::UpdatePageButtons(Platform::Vector2 position) {
    // The pages sit at 0 and 1, so the halfway point swaps the buttons; at exactly 0.5 both are
    // hidden.
    if (_bNext) _bNext->gameObject()->SetActive(position.x < 0.5f);
    if (_bPrev) _bPrev->gameObject()->SetActive(position.x > 0.5f);
}

}  // namespace Orvane
