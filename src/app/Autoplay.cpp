/*
 * Drives the built scene frame by frame through one game at a time and records what happened.
 * PlayGame uses Reach to press its way to Home and then into play, steps the scene until the state
 * leaves Playing or the time cap is hit, and fills the record from the tally and the services. The
 * game's objects are looked up through global references that may be empty, so the small readers
 * fall back to zero, an empty name or the None state.
 */
#include "app/Autoplay.h"

#include <cstdio>

#include "app/CustomizeBot.h"
#include "app/HeadlessScene.h"
#include "app/PlayerBot.h"
#include "core/ResourcesManager.h"
#include "dice/Character.h"
#include "dice/DiceDataAsset.h"
#include "dice/Player.h"
#include "menus/BonusModule.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "progression/DataManager.h"
#include "services/NQDataManager.h"
#include "services/NQManager.h"

namespace Orvane::App {

namespace {
// A game stopped by the time cap is still in Playing and so becomes "Timeout", as does any state
// other than Win or Lose.
const char* ResultName(Game::States state) {
    switch (state) {
        case Game::States::Win: return "Win";
        case Game::States::Lose: return "Lose";
        default: return "Timeout";
    }
}

struct AdCounts {
    int interstitials = 0;
    int rewarded = 0;
};

// These are running totals, so PlayGame takes them twice and records the difference: 3 before and
// 5 after gives 2.
AdCounts CountAds() {
    const GameShell::NQManager* root = GameShell::NQManager::instance.Get();
    const GameShell::NQDataManager* data = root != nullptr ? root->dataManager() : nullptr;
    return data != nullptr ? AdCounts{data->GetInterstitialsNb(), data->GetRewardedsNb()} : AdCounts{};
}

std::string BonusDiceName() {
    const Player* player = NQBehaviour::PLAYER.Get();
    const Character* character = player != nullptr ? player->character.Get() : nullptr;
    const DiceDataAsset* data = character != nullptr ? character->BonusDiceData() : nullptr;
    return data != nullptr ? data->name() : "";
}

Game::States CurrentState() {
    const Game* game = NQBehaviour::GAME.Get();
    return game != nullptr ? game->state() : Game::States::None;
}
}  // namespace

Autoplay::Autoplay(Platform::Scene& scene, double gameTimeCap, std::unique_ptr<GameDriver> driver)
    : _scene(scene),
      _gameTimeCap(gameTimeCap),
      _driver(std::move(driver)),
      _bot(Platform::GameObject::Create("PlayerBot")->AddComponent<PlayerBot>()) {}

void Autoplay::Step() { _scene.Step(HEADLESS_FRAME); }

// Succeeds at once, without a press, if the state is already reached. Otherwise it tries again
// every frame, and a frame in which the driver deals with an advertisement makes no press of its
// own.
bool Autoplay::Reach(Game::States state, void (GameDriver::*press)()) {
    double waited = 0;
    while (CurrentState() != state) {
        if (waited >= PRESS_TIME_CAP) return false;
        // The game enters Home by itself when it first starts; a press before that would come too early.
        if (!_driver->PressThroughAdvertisement() && CurrentState() != Game::States::None) (_driver.get()->*press)();
        Step();
        waited += _scene.clock().unscaledDeltaTime();
    }
    return true;
}

std::optional<AutoplayGame> Autoplay::PlayGame() {
    const AdCounts adsBefore = CountAds();
    if (!Reach(Game::States::Home, &GameDriver::PressHome)) {
        std::fprintf(stderr, "orvane: the game did not come back to Home\n");
        return std::nullopt;
    }
    CustomizeBot::MaybeCustomize(_scene, [this] { Step(); });
    AutoplayGame record;
    // Counted once Home is reached, so a game that then fails to start still uses up its number.
    record.game = ++_played;
    const DataManager* data = NQBehaviour::DATAMANAGER.Get();
    record.level = data != nullptr ? data->GetLevel() : 0;
    const ResourcesManager* resources = NQBehaviour::RESOURCESMANAGER.Get();
    const Map* chosen = resources != nullptr ? resources->mapLast() : nullptr;
    record.map = chosen != nullptr ? chosen->gameObject()->name() : "";
    if (!Reach(Game::States::Playing, &GameDriver::PressPlay)) {
        std::fprintf(stderr, "orvane: the game did not start\n");
        return std::nullopt;
    }
    record.bonusDice = BonusDiceName();
    for (const Bonus* bonus : BonusModule::GetActiveBonuses()) record.bonuses.push_back(bonus->key);
    // Reset before the first step, so the tally covers this game alone.
    _tally.Reset();
    double seconds = 0;
    while (CurrentState() == Game::States::Playing && seconds < _gameTimeCap) {
        Step();
        _tally.Observe();
        // Adds scaled game time, unlike Reach, so frames with the game's clock stopped do not
        // count towards the cap.
        seconds += _scene.clock().deltaTime();
    }
    record.result = ResultName(CurrentState());
    record.seconds = seconds;
    record.diceThrown = _tally.diceThrown();
    record.monstersSummoned = _tally.monstersSummoned();
    record.zonesTriggered = _tally.zonesTriggered();
    record.caughtByTornadoes = _tally.caughtByTornadoes();
    const AdCounts adsAfter = CountAds();
    record.interstitials = adsAfter.interstitials - adsBefore.interstitials;
    record.rewarded = adsAfter.rewarded - adsBefore.rewarded;
    return record;
}

}  // namespace Orvane::App
