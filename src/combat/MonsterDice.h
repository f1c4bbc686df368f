#pragma once

#include "dice/Dice.h"
#include "platform/events/Event.h"

namespace Orvane {

class Monster;
class MonsterData;

// The die whose landing summons the monster of its top face, grown in where the die lay and given to its owner.
class MonsterDice : public Dice {
public:
    // Bonus zones this close to a newly summoned monster are told about it.
    static constexpr float ZONE_REACH = 1.0f;

    // Raised when the landing has brought a monster into the arena, once it belongs to the die's owner.
    Platform::Event<Monster*> OnMonsterSummoned;

    Platform::Sprite* GetEvolvedSprite(Platform::Sprite* sprite) override;
    // Sum and maximum, over the faces, of the face monsters' DifficultyLevel; faces missing from the catalog count 0.
    int GetDiceLevel() const;
    int GetMaximumDifficultyLevel() const;

protected:
    void OnSummon(Face* face) override;

private:
    // The DifficultyLevel of the monster a face shows, 0 when the catalog does not know it.
    static int FaceDifficulty(const Face* face);
};

}  // namespace Orvane
