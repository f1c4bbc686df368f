#pragma once

#include "core/AMenu.h"
#include "customization/CustomizeBuff.h"
#include "customization/CustomizeMonster.h"
#include "customization/DragDrop.h"
#include "dice/TutoFinger.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"

namespace Orvane {

// The customization screen: the monster panel and the buff panel as two pages of a horizontal scroll view, the drag
// ghost, and the tutorial finger that shows the first drag. The rest of the game reaches the panels through it.
class MenuCustomize : public AMenu {
public:
    static constexpr float PAGE_TWEEN = 0.2f;
    static constexpr float TUTO_DELAY = 0.1f;
    // The tutorial shows from this level on.
    static constexpr int TUTO_LEVEL = 2;

    // The drag ghost that cells show, move and hide.
    Platform::Ref<DragDrop> _fakeImage;
    Platform::Ref<TutoFinger> tuto;

    // Scene wiring, set before the menu's creation.
    void SetButtons(Platform::Button* done, Platform::Button* back, Platform::Button* prev, Platform::Button* next);
    void SetScrollRect(Platform::ScrollRect* scrollRect) { _scrollRect = scrollRect; }
    void SetPanels(CustomizeMonster* monsterPanel, CustomizeBuff* buffPanel);

    CustomizeMonster* MonsterPanel() const { return _monsterPanel.Get(); }
    CustomizeBuff* BuffPanel() const { return _buffPanel.Get(); }
    Platform::ScrollRect* scrollRect() const { return _scrollRect.Get(); }
    Platform::Button* done() const { return _done.Get(); }
    Platform::Button* back() const { return _bBack.Get(); }
    Platform::Button* prev() const { return _bPrev.Get(); }
    Platform::Button* next() const { return _bNext.Get(); }
    int SeenTuto() const { return _seenTuto; }

    void Init();
    // From the saved document; a panel record that does not fit the panel is kept aside and the panel keeps its
    // defaults.
    void LoadData();
    void SaveData() const;
    void UpdateDices();
    void UpdateFaces(Dice* monsterDice, Dice* buffDice, int nb);
    void TryToChange(DragDrop* dd);
    // Puts the cell of a newly unlocked item on a face of its panel; none does nothing.
    void EquipLatest(DragDrop* latest);
    void SetTuto();
    void Next();
    void Prev();
    void Display() override;

protected:
    void Awake() override;
    void Start() override;

private:
    // Runs `action` on the panel the cell belongs to.
    template <class Action>
    void WithPanelOf(const DragDrop& cell, Action action) {
        if (cell.type() == DDType::Buff) {
            if (_buffPanel) action(*_buffPanel);
        } else if (_monsterPanel) {
            action(*_monsterPanel);
        }
    }
    void Leave();
    void UpdatePageButtons(Platform::Vector2 position);
    void ScrollTo(float page);

    Platform::Ref<Platform::Button> _done;
    Platform::Ref<Platform::Button> _bBack;
    Platform::Ref<Platform::Button> _bPrev;
    Platform::Ref<Platform::Button> _bNext;
    Platform::Ref<Platform::ScrollRect> _scrollRect;
    Platform::Ref<CustomizeMonster> _monsterPanel;
    Platform::Ref<CustomizeBuff> _buffPanel;
    int _seenTuto = 0;
};

}  // namespace Orvane
