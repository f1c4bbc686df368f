#pragma once

#include "core/Game.h"
#include "dice/Dicer.h"

namespace Orvane {

class MonsterData;

// The computer's dicer: once a game starts it throws on two fixed repeating timers, with a monster die generated
// from the player's within a difficulty budget and a copy of the player's buff die. Its death wins the game.
class Challenger : public Dicer {
public:
    static constexpr int GENERATED_FACES = 6;
    static constexpr float FIRST_THROW_DELAY = 1;
    static constexpr float WIN_DELAY = 0.25f;

    float TimePerThrow() const { return _timePerThrow; }
    void SetTimePerThrow(float value) { _timePerThrow = value; }
    float TimeBetweenDices() const { return _timeBetweenDices; }
    void SetTimeBetweenDices(float value) { _timeBetweenDices = value; }

    // The difficulty the generated faces may total, from the player's die level L: floor(L) below 2, else
    // floor(0.75 L), less one when positive.
    static int DifficultyBudget(int playerDiceLevel);
    // The hardest difficulty a generated face may have: the player's hardest, but never 5.
    static int MaximumDifficulty(int playerMaximum);

    // Repaints the left hand's die with monsters drawn within the budget of the player's monster die. False (and
    // nothing changed) when the catalog has no monster that fits.
    bool GenerateDiceMonster();

    // The dicer's death, then the win a quarter of a second later if the game is still being played.
    void Die() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnStateChange(Game::States state);

    float _timePerThrow = 9;
    float _timeBetweenDices = 3;
};

}  // namespace Orvane
