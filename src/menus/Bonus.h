#pragma once

#include <string>

#include "core/NQBehaviour.h"
#include "platform/resources/Sprite.h"
#include "platform/scene/Ref.h"

namespace Orvane {

// A timed bonus: switched on when a game starts while it has games left (or is unlocked for good) and off when the
// game ends. Persistence: games left, 0 locked, -1 unlocked for good.
class Bonus : public NQBehaviour {
public:
    std::string key;
    Platform::Ref<Platform::Sprite> sprite;
    int cost = 0;

    int persistence() const { return _persistence; }
    void SetPersistence(int value) { _persistence = value; }

    virtual void Activate() = 0;
    virtual void Deactivate() = 0;

private:
    int _persistence = 0;
};

}  // namespace Orvane
