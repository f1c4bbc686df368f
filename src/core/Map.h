#pragma once

#include "core/NQBehaviour.h"

namespace Orvane {

// Marks the root of a level template; everything spawned during a game is parented under the current map.
class Map : public NQBehaviour {};

}  // namespace Orvane
