#pragma once

#include <filesystem>
#include <string>

namespace Orvane::Platform {

// The directory that holds the player's files (preferences, service logs).
class DataDirectory {
public:
    struct Result {
        std::filesystem::path path;
        std::string error;  // empty when the directory is ready; else what went wrong, naming the path
        bool ok() const { return error.empty(); }
    };

    // `overridePath` when not empty (from --data-dir), else $XDG_DATA_HOME/orvane, else $HOME/.local/share/orvane.
    // An XDG_DATA_HOME that is not absolute is ignored, as the XDG convention requires. Empty when none applies.
    static std::filesystem::path Locate(const std::filesystem::path& overridePath = {});

    // Locates the directory, creates it with its parents and checks a file can be written in it. A failure is logged
    // as an error and returned.
    static Result Resolve(const std::filesystem::path& overridePath = {});
};

}  // namespace Orvane::Platform
