#include "dice/Challenger.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "combat/Monster.h"
#include "combat/MonsterDice.h"
#include "dice/Player.h"
#include "platform/base/Log.h"
#include "platform/time/Scheduler.h"
#include "progression/MonsterDatas.h"

namespace Orvane {

namespace {
// The difficulty sits on the prefab's Monster component. Data without one counts as 0 and so uses
// up none of the budget.
int Difficulty(const MonsterData& data) {
    const Platform::GameObject* prefab = data.Prefab();
    const Monster* monster = prefab != nullptr ? prefab->GetComponent<Monster>() : nullptr;
    return monster != nullptr ? monster->DifficultyLevel : 0;
}

Character* PlayerCharacter() {
    Player* player = NQBehaviour::PLAYER.Get();
    return player != nullptr ? player->character.Get() : nullptr;
}
}  // namespace

// Level 1 gives 1, less one is 0; level 4 gives 3, so 2; level 10 gives floor(7.5) = 7, so 6.
int Challenger::DifficultyBudget(int playerDiceLevel) {
    const float k = playerDiceLevel < 2 ? 1.0f : 0.75f;
    const int budget = static_cast<int>(std::floor(k * static_cast<float>(playerDiceLevel)));
    return budget > 0 ? budget - 1 : budget;
}

int Challenger::MaximumDifficulty(int playerMaximum) { return playerMaximum == 5 ? 4 : playerMaximum; }

bool Challenger::GenerateDiceMonster() {
    const Datas<MonsterData>* catalog = Datas<MonsterData>::Instance();
    Character* source = PlayerCharacter();
    const MonsterDice* reserve = source != nullptr ? source->MonsterDiceReserve() : nullptr;
    if (catalog == nullptr || reserve == nullptr) return false;
    const int budget = DifficultyBudget(reserve->GetDiceLevel());
    const int maximum = MaximumDifficulty(reserve->GetMaximumDifficultyLevel());
    // Sprites are gathered first and painted at the end, so a failed draw halfway leaves the die
    // as it was.
    std::vector<Platform::Sprite*> sprites;
    // With a budget of 6 and a maximum of 4, a first face of difficulty 4 leaves a limit of 2 for
    // the next.
    int used = 0;
    for (int face = 0; face < GENERATED_FACES; ++face) {
        // Drawing up to the remaining budget is the redraw-until-it-fits draw without its retries: a uniform
        // difficulty among those that fit, then a uniform monster of it. It cannot loop when nothing fits.
        const MonsterData* drawn = catalog->GetRandomData(std::min(maximum, budget - used));
        if (drawn == nullptr) {
            Platform::Log::Warning("dice", "no monster fits the opponent's difficulty budget");
            return false;
        }
        sprites.push_back(drawn->Sprite());
        used += Difficulty(*drawn);
    }
    UpdateDice<MonsterData>(sprites);
    return true;
}

void Challenger::Start() {
    Dicer::Start();
    if (GAME) GAME->onStateChange().Add(this, &Challenger::OnStateChange);
}

void Challenger::OnDestroy() {
    Dicer::OnDestroy();
    if (GAME) GAME->onStateChange().Remove(this, &Challenger::OnStateChange);
}

void Challenger::OnStateChange(Game::States state) {
    if (state != Game::States::Playing) return;
    if (auto* scheduler = Platform::Scheduler::For(*this)) {
        scheduler->InvokeRepeating(*this, "ThrowMonsterDiceRandom", FIRST_THROW_DELAY, _timePerThrow);
        // With the default times, monster dice fly at 1, 10 and 19 seconds and buff dice at 4, 13
        // and 22.
        scheduler->InvokeRepeating(*this, "ThrowBuffDiceRandom", _timeBetweenDices + FIRST_THROW_DELAY, _timePerThrow);
    }
    Character* source = PlayerCharacter();
    if (source == nullptr) return;
    const Datas<MonsterData>* catalog = Datas<MonsterData>::Instance();
    // Without a generated die the opponent plays with the player's own.
    if (catalog == nullptr || catalog->GetData(0) == nullptr || !GenerateDiceMonster())
        CopyDice(*source);
    else
        CopyRightHand(*source);
}

void Challenger::Die() {
    Dicer::Die();
    InvokeCallback(WIN_DELAY, [] {
        if (GAME) GAME->Win();
    });
}

}  // namespace Orvane
