#pragma once

#include <cstdint>

#include "core/AMenu.h"
#include "core/Map.h"
#include "customization/MenuCustomize.h"
#include "core/NQBehaviour.h"
#include "menus/MenuGame.h"
#include "menus/MenuHome.h"
#include "menus/MenuLose.h"
#include "menus/MenuReward.h"
#include "menus/MenuWin.h"
#include "platform/events/Event.h"

namespace Orvane {

class FeaturesUnlock;

// The game's state machine: Home (fresh map, home menu) -> Playing -> Win or Lose -> Home.
class Game : public NQBehaviour {
public:
    enum class States : int32_t { None = 0, Home = 1, Playing = 2, Lose = 3, Win = 4 };
    using StateChangeEvent = Platform::Event<States>;

    Platform::Ref<MenuHome> menuHome;
    Platform::Ref<MenuGame> menuGame;
    Platform::Ref<MenuLose> menuLose;
    Platform::Ref<MenuWin> menuWin;
    Platform::Ref<MenuCustomize> menuCustomize;
    Platform::Ref<NQBehaviour> menuDiceBonusRoll;
    Platform::Ref<MenuReward> menuReward;
    // The feature unlock (a FeaturesUnlock), enabled when the game starts.
    Platform::Ref<NQBehaviour> _unlock;
    Platform::Ref<AMenu> menuDiceChoice;
    // Offered at Home when the bonus reel is not: timed bonuses against rewarded advertisements.
    Platform::Ref<AMenu> menuBonusReward;

    States state() const { return _state; }
    // Raises onStateChange with the new state before the state's own work; assigning the current state does nothing.
    void SetState(States value);

    StateChangeEvent& onStateChange() { return _onStateChange; }
    void SetOnStateChange(StateChangeEvent event) { _onStateChange = std::move(event); }

    Map* map() const { return _map.Get(); }
    void SetMap(Map* map) { _map = map; }

    Orvane::FeaturesUnlock* FeaturesUnlock() const;
    // Progressive unlocking of dice types; off in the shipped game.
    bool abProgressiveDice = false;
    bool AB_ProgressiveDice() const { return abProgressiveDice; }

    // Only while playing; the first of the two to arrive decides the game.
    void Win();
    void Lose();
    // Replaces the arena with a fresh copy of the current level's template.
    void Reset();
    // At once, or, while the bonus reel or the timed-bonus offer holds the home screen, as soon as that one closes:
    // two cards on top of each other would leave the lower one's buttons out of reach.
    void DisplayDiceChoice();
    // The reel and the offer say so when they close, to let a waiting dice choice in.
    void HomeOfferClosed();

protected:
    // Readies the customization before the first Home and loads it after, then saves it with every save.
    void Start() override;
    void OnDestroy() override;

private:
    void HideAllMenus();
    void EnterHome();
    void ShowPlayOrBonusReel(int level);
    bool HomeOfferShown() const;
    void EnterWin();
    void SaveCustomization();

    States _state = States::None;
    StateChangeEvent _onStateChange;
    Platform::Ref<Map> _map;
    bool _diceChoiceWaiting = false;
};

}  // namespace Orvane
