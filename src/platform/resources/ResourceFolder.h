#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Orvane::Platform {

// What the lookup of the resources folder starts from.
struct ResourceFolderPlaces {
    std::filesystem::path chosen;       // --resources DIR; empty when not given
    std::filesystem::path environment;  // ORVANE_RESOURCES; empty when unset or empty
    std::filesystem::path executable;   // the running program (/proc/self/exe); empty when unknown
    std::filesystem::path buildTree;    // the build directory the program was built in
    std::filesystem::path checkout;     // that build's source resources/, for programs run from inside buildTree
};

struct ResourceFolderSearch {
    std::filesystem::path folder;  // the complete folder found; empty when none was
    std::string report;            // when none was: every place looked at, and why it was refused
};

// Finds the game's resources folder at start, so that an installed or copied game finds its data:
//   1. the folder given with --resources, else the one in ORVANE_RESOURCES (a folder chosen by hand is the only one
//      looked at: falling back from it would hide a typo behind the stock data);
//   2. share/orvane beside the executable's folder (bin/orvane finds ../share/orvane);
//   3. for a program run from its build tree, the checkout's resources/.
// A folder counts only when it holds every entry of RequiredEntries().
class ResourceFolder {
public:
    static ResourceFolderSearch Find(const ResourceFolderPlaces& places);
    // The places of this run: `chosen`, the environment, /proc/self/exe and the build this program came from.
    static ResourceFolderPlaces PlacesOfThisRun(const std::filesystem::path& chosen);
    // The top-level files and folders the game's content is built from.
    static const std::vector<std::string>& RequiredEntries();
};

}  // namespace Orvane::Platform
