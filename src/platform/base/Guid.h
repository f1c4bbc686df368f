#pragma once

#include <string>

namespace Orvane::Platform {

// A new random (version 4) GUID in its standard text form, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx". Drawn from the
// system's entropy, never from the game's seeded generator, so that identifiers do not change how games play.
std::string NewGuid();

}  // namespace Orvane::Platform
