#pragma once

#include <filesystem>

namespace Orvane::Platform {

// The game's folder under an XDG base directory: `$variable/orvane` when the variable holds an absolute path, else
// `$HOME/<homeFallback>/orvane` ("~/.local/share/orvane" for XDG_DATA_HOME); empty when neither is known.
std::filesystem::path XdgDirectory(const char* variable, const char* homeFallback);

}  // namespace Orvane::Platform
