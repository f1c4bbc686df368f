#pragma once

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/AMenu.h"
#include "customization/DiceButton.h"
#include "platform/events/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

#include "platform/ui/Image.h"

namespace Orvane {

// The menu in which the player picks the dice type to fight with. D6 is owned from the start; the other types are
// unlocked, and owned ones evolved, by watching a rewarded advertisement. Each win gives the selected type experience.
// Behind the game's progressive-dice flag, some types unlock instead after as many wins as they have faces.
//
// Stored value of a type (DataManager's dice entry): -1 locked, 0 and above owned with that much experience, -2
// evolved, -(faces + 2) to -3 on the way to a progressive unlock.
class Character;

class MenuDiceChoice : public AMenu {
public:
    static constexpr int TYPE_COUNT = 6;
    // The selected type's button starts at this index (D6).
    static constexpr int D6_INDEX = 2;
    // Experience stops growing at this value.
    static constexpr int XP_CAP = 100;
    static constexpr int LOCKED = -1;
    static constexpr int EVOLVED = -2;
    // Tint of the button of an owned type.
    static constexpr Platform::Color OWNED_TINT{0, 0.7f, 1, 1};

    // Scene wiring.
    Platform::Ref<Platform::Button> _close;
    Platform::Ref<Platform::Image> _selectCircle;
    Platform::Ref<Platform::Transform> _progressiveGrid;
    std::array<Platform::Ref<DiceButton>, TYPE_COUNT> _diceButtons;
    std::array<Platform::Ref<Platform::Button>, TYPE_COUNT> _evolveButtons;
    std::vector<Platform::Ref<DiceButton>> _progressiveUnlocks;

    const std::string& selectedDice() const { return _selectedDice; }
    // The progressive types still locked, the one in progress first.
    const std::deque<Platform::Ref<DiceButton>>& progressiveQueue() const { return _progressiveQueue; }

    // A win's experience: 10 to 14 points scaled by the level (x0.5 up to level 2, x2 from level 10), then one step of
    // progressive unlocking.
    void GainXp();
    // Adds to the selected type while its experience is 0 to 99; locked, evolved and progressive types gain nothing.
    void GainXp(int amount);
    void GainProgression();
    // Selects the type and hands its dice to the player's character; the menu hides.
    void InstanceDice(const std::string& key);
    void SetupButtons(DiceButton* button);
    void SetupEvolve(Platform::Button* button);
    // Runs `callback` when a rewarded advertisement was watched to its end; nothing otherwise.
    void UnlockDice(std::function<void()> callback, const std::string& key);
    // Puts the selection ring on the button, under its last three children.
    void SetSelectCircle(Platform::Button* button);

    // The experience a win at `level` gives for a roll `r` of 10 to 14.
    static int XpOfWin(int level, int r);

protected:
    // Before the game's first frame, so that the type is chosen before the home screen may show the menu.
    int ExecutionOrder() const override { return -1; }
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    // The selection and the character's evolved flag, without handing over the dice.
    Character* Select(const std::string& key);
    bool Progressive() const;
    bool IsProgressive(const DiceButton* button) const;
    // A click action that lasts until the menu is next hidden.
    void OnClickWhileShown(Platform::Button* button, std::function<void()> action);
    void StartProgression();

    std::string _selectedDice = "D6";
    std::deque<Platform::Ref<DiceButton>> _progressiveQueue;
    std::vector<std::pair<Platform::Ref<Platform::Button>, Platform::ListenerId>> _runtimeClicks;
};

}  // namespace Orvane
