#pragma once

#include "core/NQBehaviour.h"
#include "platform/scene/Ref.h"

namespace Orvane {

class UI_BonusDiceRoller;

// The bonus-dice menu at Home: the reel, a claim that trades a rewarded advertisement for the die it stopped on (the
// player's bonus monster die for the next games), and a no-thanks. Leaving it in any way brings the play button back.
class UI_BonusDiceManager : public NQBehaviour {
public:
    // Games the claimed die lasts.
    static constexpr int BONUS_GAMES = 2;

    Platform::Ref<UI_BonusDiceRoller> _bonusDiceRoller;

    void ClaimRewarded();
    void OnNoThanksClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void ShowPlayButton();
};

}  // namespace Orvane
