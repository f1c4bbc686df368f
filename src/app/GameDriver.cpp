#include "app/GameDriver.h"

#include "core/Game.h"

namespace Orvane::App {

namespace {
// There are no menus yet: each press sets the state the menu's button would set.
class StateDriver final : public GameDriver {
public:
    void PressPlay() override { Set(Game::States::Playing); }
    void PressHome() override { Set(Game::States::Home); }

private:
    static void Set(Game::States state) {
        if (Game* game = NQBehaviour::GAME.Get()) game->SetState(state);
    }
};
}  // namespace

std::unique_ptr<GameDriver> MakeGameDriver() { return std::make_unique<StateDriver>(); }

}  // namespace Orvane::App
