/*
 * Turns the stored number of each dice type into what its buttons show and do, and changes that
 * number through wins and rewarded advertisements. OnEnable sets up the buttons from the stored
 * numbers and adds their click actions, which OnDisable removes. A click that goes through ends in
 * InstanceDice, which records the selection and gives the character its dice. Start fills the
 * queue of progressive types, and a win moves only the front one on. A new number must be stored
 * before InstanceDice runs, because Select reads the evolved flag from it.
 */
#include "customization/MenuDiceChoice.h"

#include <algorithm>
#include <cmath>

#include "core/Game.h"
#include "customization/DiceButton.h"
#include "customization/MenuWinUnlock.h"
#include "customization/XpBar.h"
#include "dice/Character.h"
#include "dice/Player.h"
#include "menus/MenuActions.h"
#include "platform/base/Random.h"
#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "progression/DataManager.h"
#include "services/AdsManager.h"

namespace Orvane {

namespace {
struct DiceType {
    const char* key;
    void (Character::*change)();
};
// InstanceDice looks a key up here and calls the paired method on the player's character; a key
// without an entry changes no dice.
constexpr std::array<DiceType, MenuDiceChoice::TYPE_COUNT> DICE_TYPES{{
    {"D2", &Character::ChangeDice2},
    {"D4", &Character::ChangeDice4},
    {"D6", &Character::ChangeDice6},
    {"D8", &Character::ChangeDice8},
    {"D10", &Character::ChangeDice10},
    {"D12", &Character::ChangeDice12},
}};

// Without a data manager every type reads as locked, and Store does nothing.
int Stored(const std::string& key) { return NQBehaviour::DATAMANAGER ? NQBehaviour::DATAMANAGER->GetDiceUnlock(key) : -1; }
void Store(const std::string& key, int value) {
    if (NQBehaviour::DATAMANAGER) NQBehaviour::DATAMANAGER->SetDiceUnlock(key, value);
}
Character* PlayerCharacter() { return NQBehaviour::PLAYER ? NQBehaviour::PLAYER->character.Get() : nullptr; }
// An index past the last child is ignored, so a button without a badge needs no special case.
void SetChildActive(const Platform::Component& owner, int index, bool active) {
    const Platform::Transform* transform = owner.transform();
    if (index < transform->childCount()) transform->GetChild(index)->gameObject()->SetActive(active);
}
}  // namespace

int MenuDiceChoice::XpOfWin(int level, int r) {
    // Level 1 gives 0.2, raised to 0.5, so a roll of 11 makes 5.5 and rounds up to 6. Level 20
    // gives 4, lowered to 2, so a roll of 14 makes 28.
    const float f = Platform::Mathf::Clamp(static_cast<float>(level) / 5.0f, 0.5f, 2.0f);
    const float product = f * static_cast<float>(r);
    return static_cast<int>(std::ceil(product));
}

void MenuDiceChoice::GainXp() {
    const int r = Platform::Random::Range(10, 15);
    GainXp(XpOfWin(DATAMANAGER ? DATAMANAGER->GetLevel() : DataManager::DEFAULT_LEVEL, r));
    GainProgression();
}

void MenuDiceChoice::GainXp(int amount) {
    const int value = Stored(_selectedDice);
    // The cap is tested before the addition, so 95 plus 10 is stored as 105 and then grows no
    // further.
    if (value >= 0 && value < XP_CAP) Store(_selectedDice, value + amount);
}

void MenuDiceChoice::GainProgression() {
    if (_progressiveQueue.empty()) return;
    DiceButton* head = _progressiveQueue.front().Get();
    // A button that is gone leaves the queue, and this win advances no other type.
    if (head == nullptr) {
        _progressiveQueue.pop_front();
        return;
    }
    const int value = Stored(head->Key());
    const int faces = head->NbFaces();
    // The count climbs to -3 and stops there, since one more step would store -2, which means
    // evolved. D4 starts at -6: three wins store -5, -4 and -3, and the fourth unlocks it.
    if (value != -3) {
        Store(head->Key(), value + 1);
        // The value is the one from before this win, hence 3 where StartProgression adds 2: D4 at
        // -6 now shows 1 of 4.
        head->SetProgression(value + faces + 3, faces, true);
        return;
    }
    // The type must be stored as owned before SetupButtons reads it; at -3 the button would be
    // locked again.
    Store(head->Key(), 0);
    _progressiveQueue.pop_front();
    SetupButtons(head);
    head->SetProgression(0, 1, false);
    if (_progressiveQueue.empty()) return;
    if (DiceButton* next = _progressiveQueue.front().Get()) next->SetProgression(0, next->NbFaces(), true);
    if (auto* win = GAME ? dynamic_cast<MenuWinUnlock*>(GAME->menuWin.Get()) : nullptr)
        win->SetMenuNewDice(head->GetDice());
}

Character* MenuDiceChoice::Select(const std::string& key) {
    _selectedDice = key;
    Character* character = PlayerCharacter();
    if (character != nullptr) character->SetIsEvolved(Stored(key) == EVOLVED);
    return character;
}

void MenuDiceChoice::InstanceDice(const std::string& key) {
    Character* character = Select(key);
    const auto type = std::find_if(DICE_TYPES.begin(), DICE_TYPES.end(),
                                   [&](const DiceType& t) { return key == t.key; });
    if (type != DICE_TYPES.end() && character != nullptr) (character->*(type->change))();
    Hide();
}

bool MenuDiceChoice::Progressive() const { return GAME && GAME->AB_ProgressiveDice(); }

bool MenuDiceChoice::IsProgressive(const DiceButton* button) const {
    return std::any_of(_progressiveUnlocks.begin(), _progressiveUnlocks.end(),
                       [button](const Platform::Ref<DiceButton>& b) { return b.Get() == button; });
}

void MenuDiceChoice::OnClickWhileShown(Platform::Button* button, std::function<void()> action) {
    _runtimeClicks.emplace_back(button, button->onClick.Add(std::move(action)));
}

void MenuDiceChoice::SetupButtons(DiceButton* button) {
    if (button == nullptr) return;
    const std::string key = button->Key();
    const int value = Stored(key);
    // Only numbers below -2 are progress counts, so locked (-1) and evolved (-2) types go past
    // this test.
    if (Progressive() && value < EVOLVED && IsProgressive(button)) {
        SetChildActive(*button, 1, false);
        button->Lock();
        return;
    }
    button->Unlock();
    Platform::Ref<MenuDiceChoice> self = this;
    Platform::Ref<DiceButton> target = button;
    // With the progressive flag off this also takes in a leftover count such as -5, so that type
    // can be unlocked by an advertisement instead. D6 is never offered this way.
    if (value < 0 && value != EVOLVED && key != "D6") {
        // The badge says an advertisement unlocks the type.
        SetChildActive(*button, 1, true);
        // The references are tested again in the inner action, since the menu or the button may be
        // gone when the advertisement ends.
        OnClickWhileShown(button, [self, target, key]() {
            if (!self) return;
            self->UnlockDice(
                [self, target, key]() {
                    if (!self || !target) return;
                    self->SetSelectCircle(target.Get());
                    Store(key, 0);
                    self->InstanceDice(key);
                },
                key);
        });
        return;
    }
    OnClickWhileShown(button, [self, target, key]() {
        if (!self || !target) return;
        self->SetSelectCircle(target.Get());
        self->InstanceDice(key);
    });
    SetChildActive(*button, 1, false);
    auto* image = button->GetComponent<Platform::Image>();
    // Only D6 can get here while neither owned nor evolved; it can be picked but is not tinted.
    if (value >= 0 || value == EVOLVED) {
        if (image != nullptr) image->color = OWNED_TINT;
    }
    if (value == EVOLVED) button->EvolveRendeDice();
}

void MenuDiceChoice::SetupEvolve(Platform::Button* button) {
    if (button == nullptr) return;
    const Platform::Transform* parent = button->transform()->parent();
    const DiceButton* owner = parent != nullptr ? parent->GetComponent<DiceButton>() : nullptr;
    if (owner == nullptr) {
        button->gameObject()->SetActive(false);
        return;
    }
    const std::string key = owner->Key();
    // Evolved types are stored as -2 and are turned away here too, so the evolve button stays only
    // for owned types not yet evolved.
    if (Stored(key) < 0) {
        button->gameObject()->SetActive(false);
        return;
    }
    button->gameObject()->SetActive(true);
    Platform::Ref<MenuDiceChoice> self = this;
    Platform::Ref<Platform::Button> evolve = button;
    OnClickWhileShown(button, [self, evolve, key]() {
        if (!self) return;
        self->UnlockDice(
            [self, evolve, key]() {
                if (!self) return;
                if (evolve) evolve->gameObject()->SetActive(false);
                // Stored before InstanceDice, whose Select compares the number with EVOLVED; in
                // the other order the character would be told that the type is not evolved.
                Store(key, EVOLVED);
                self->InstanceDice(key);
            },
            key);
    });
}

void MenuDiceChoice::UnlockDice(std::function<void()> callback, const std::string& /*key*/) {
    GameShell::AdsManager::RequestRewarded([callback = std::move(callback)](bool watched) {
        if (watched && callback) callback();
    });
}

void MenuDiceChoice::SetSelectCircle(Platform::Button* button) {
    if (!_selectCircle || button == nullptr) return;
    Platform::Transform* ring = _selectCircle->transform();
    ring->SetParent(button->transform());
    ring->SetPosition(button->transform()->position());
    // The ring is already a child by now and is counted. With five others there are 6 children, so
    // it goes to index 2 and three are drawn after it. With two others the result is -1, which is
    // raised to 0.
    ring->SetSiblingIndex(std::max(0, button->transform()->childCount() - 4));
}

void MenuDiceChoice::OnEnable() {
    AMenu::OnEnable();
    for (const Platform::Ref<DiceButton>& button : _diceButtons) SetupButtons(button.Get());
    for (const Platform::Ref<Platform::Button>& button : _evolveButtons) SetupEvolve(button.Get());
}

void MenuDiceChoice::OnDisable() {
    // Removing by id leaves other listeners of the button alone. OnEnable adds the actions anew
    // from the numbers stored by then.
    for (auto& [button, id] : _runtimeClicks)
        if (button) button->onClick.Remove(id);
    _runtimeClicks.clear();
    AMenu::OnDisable();
}

void MenuDiceChoice::Start() {
    AMenu::Start();
    MenuActions::Wire(_close, static_cast<AMenu*>(this), &AMenu::Hide, "_close");
    // D6 has to be owned before the first win, because GainXp adds nothing to a locked type.
    if (Stored("D6") == LOCKED) Store("D6", 0);
    SetSelectCircle(_diceButtons[D6_INDEX].Get());
    if (Progressive()) StartProgression();
    // The character takes the D6 pair at its own first start, once the customization screen it repaints is ready.
    Select("D6");
    Hide();
}

void MenuDiceChoice::StartProgression() {
    for (const Platform::Ref<DiceButton>& ref : _progressiveUnlocks) {
        DiceButton* button = ref.Get();
        if (button == nullptr) continue;
        if (_progressiveGrid) button->transform()->SetParent(_progressiveGrid.Get(), false);
        const int faces = button->NbFaces();
        // A locked type gets its starting count once: D4 becomes -6. A later start finds the saved
        // count and goes on from it.
        if (Stored(button->Key()) == LOCKED) Store(button->Key(), -(faces + 2));
        const int value = Stored(button->Key());
        if (value >= 0 || value == EVOLVED) continue;
        _progressiveQueue.emplace_back(button);
        // Only the front type is given its real count: D4 at -5 gets 1 of 4. Those behind it get 0
        // of 1 until GainProgression brings them to the front.
        if (_progressiveQueue.size() == 1)
            button->SetProgression(value + faces + 2, faces, true);
        else
            button->SetProgression(0, 1, false);
    }
}

}  // namespace Orvane
