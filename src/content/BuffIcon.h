#pragma once

#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/resources/Sprite.h"
#include "progression/Buff.h"

namespace Orvane::Content {

// The procedural face picture of a buff: a disc of the buff's colour with a darker rim and a white symbol (a sword,
// a cross, a shield, two chevrons, an arrow, a star).
class BuffIcon {
public:
    static constexpr int SIZE = 128;

    static std::unique_ptr<Platform::Sprite> Draw(std::string name, Buff buff, Platform::Color color);
};

}  // namespace Orvane::Content
