#pragma once

#include <memory>
#include <string>

#include "platform/resources/Sprite.h"

namespace Orvane::Content {

// The white pictures floating over the bonus zones, outlined in dark so that they read over the floor and tinted by
// each zone's colour: a funnel (a tornado), a die with a plus (a free die), two dice (a copy of the die), a double
// arrow up (an evolution).
class ZoneIcon {
public:
    enum class Symbol { Tornado, Reward, Multiplier, Evolve };
    static constexpr int SIZE = 96;

    static std::unique_ptr<Platform::Sprite> Draw(std::string name, Symbol symbol);
};

}  // namespace Orvane::Content
