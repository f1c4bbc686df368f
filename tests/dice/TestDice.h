#pragma once

#include <functional>
#include <map>

#include "dice/Dice.h"
#include "dice/Face.h"

namespace Orvane::Testing {

// A die whose result does nothing but get recorded; evolved sprites come from a lookup table.
class TestDice : public Dice {
public:
    std::map<Platform::Sprite*, Platform::Sprite*> evolved;
    std::function<void(TestDice&, Face*)> onSummon;
    int summons = 0;
    Face* result = nullptr;
    bool despawnOnSummon = false;

    Platform::Sprite* GetEvolvedSprite(Platform::Sprite* sprite) override {
        const auto found = evolved.find(sprite);
        return found != evolved.end() ? found->second : sprite;
    }

    // The engine's lifecycle hooks, reachable from tests.
    void CallStart() { Start(); }
    void ShowIcon(Face* face) { DisplayIcon(face); }

protected:
    void OnSummon(Face* face) override {
        ++summons;
        result = face;
        if (onSummon) onSummon(*this, face);
        if (despawnOnSummon) Dice::OnSummon(face);
    }
};

}  // namespace Orvane::Testing
