#pragma once

#include "core/NQBehaviour.h"

namespace Orvane {

// The player's seat in the scene; the scene services find it through the registry.
class Player : public NQBehaviour {};

}  // namespace Orvane
