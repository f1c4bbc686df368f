#pragma once

#include <memory>

#include "content/MonsterRoster.h"
#include "platform/resources/Sprite.h"

namespace Orvane::Content {

// Procedural images of the monster roster.
class MonsterIcon {
public:
    static constexpr int SIZE = 128;

    // The monster's face icon: a disc in its colour with a dark rim, a white symbol and one pip per difficulty.
    static std::unique_ptr<Platform::Sprite> Make(const MonsterSpec& spec);
    // The white ground disk that takes the owner's colour.
    static std::unique_ptr<Platform::Sprite> MakeDisk();
};

}  // namespace Orvane::Content
