#pragma once

#include <string>
#include <vector>

#include "core/NQBehaviour.h"

namespace Orvane {

// Placed on a map: the keys of the bonuses that do not run there.
class ExcludeBonus : public NQBehaviour {
public:
    std::vector<std::string> bonuses;
};

}  // namespace Orvane
