#pragma once

#include "menus/BonusMenu.h"

namespace Orvane {

// The bonus reward menu at Home: up to two random locked bonuses, each unlocked for a few games by a rewarded
// advertisement. It never stays on level 1 or while a bonus runs, and the play button waits until it is dealt with.
class BMReward : public BonusMenu {
public:
    static constexpr int OFFERED = 2;
    static constexpr float NO_THANKS_FADE = 0.5f;
    static constexpr Platform::Color UNLOCKED_COLOR{0, 1, 0, 1};

    int persistence = 2;

    void Display() override;
    void Hide() override;
    void SetupUI() override;
    void OnClickBonus();

private:
    void Reward(const Platform::Ref<BonusButton>& button);
    static void ShowPlayButton(bool shown);
    Platform::Image* NoThanksImage() const;
};

}  // namespace Orvane
