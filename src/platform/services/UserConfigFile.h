#pragma once

#include <filesystem>

namespace Orvane::Platform {

// Where the player's own settings file lives: config.json in the data directory given on the command line, else in
// $XDG_CONFIG_HOME/orvane, else in $HOME/.config/orvane. An XDG_CONFIG_HOME that is not absolute is ignored, as the
// XDG convention requires. Empty when none applies.
class UserConfigFile {
public:
    static constexpr const char* FILE_NAME = "config.json";

    static std::filesystem::path Locate(const std::filesystem::path& dataDirOverride = {});
};

}  // namespace Orvane::Platform
