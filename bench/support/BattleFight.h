#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"

namespace Orvane {
class Dicer;
class Game;
class Monster;
}  // namespace Orvane

namespace Orvane::Bench {

// What a fight is made of. The defaults are the battle benchmark's: a bare 40 × 40 floor, the monsters as the roster
// authors them, targets chosen as the game does (at a blow, a hit or a lost target).
struct FightSettings {
    int monsters = 200;
    // Six boxes across the middle of the arena, so that paths bend.
    bool obstacles = false;
    // Volleys of the game's monster dice from both sides, thrown under physics, about VOLLEY_DICE_ALIVE alive.
    bool volleys = false;
    // Every monster chooses its closest enemy again every frame.
    bool retargetEveryFrame = false;
    // The agents' speed in units per second; 0 keeps the roster's.
    float monsterSpeed = 0;
    // The hit-point bar over every monster, as in the game.
    bool hpBars = true;
    // Roster monsters per row of a side's block.
    int perRow = 20;
};

// Two sides of roster monsters facing each other on a 40 × 40 arena, past their first 30 frames of fight. Nobody
// dies (the monsters have a billion hit points), so every frame measures the same fight.
class BattleFight {
public:
    static constexpr float FRAME = 1.0f / 60.0f;

    explicit BattleFight(const FightSettings& settings);
    ~BattleFight();
    BattleFight(const BattleFight&) = delete;
    BattleFight& operator=(const BattleFight&) = delete;

    // One frame of 1/60 s, with the per-frame target choice and the volleys when the settings ask for them.
    void Frame();

    int diceAlive() const;
    // The sum of every monster's coordinates: two builds that play the same fight print the same figure.
    double Fingerprint() const;
    Platform::Scene& scene() { return _scene; }

private:
    void ThrowVolley();

    // A progress store of its own, removed afterwards.
    struct DataDirectory {
        std::filesystem::path path;
        DataDirectory();
        ~DataDirectory();
    };

    FightSettings _settings;
    Platform::LogCapture _quiet;
    DataDirectory _data;
    Platform::Scene _scene;
    std::unique_ptr<Platform::GameObject> _dieTemplate;
    std::vector<Platform::Ref<Monster>> _monsters;
    std::vector<Platform::Ref<Platform::GameObject>> _dice;
    Platform::Ref<Dicer> _sides[2];
    float _untilVolley = 0;
};

}  // namespace Orvane::Bench
