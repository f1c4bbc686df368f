/*
 * Turns the places a run knows of into one folder that holds the game's data, or into a text that
 * explains the failure. PlacesOfThisRun gathers the places, Candidates picks and orders those
 * worth trying, and Find takes the first one Refusal has no objection to. Nothing is kept between
 * calls, and file system queries report through error codes instead of throwing.
 */
#include "platform/resources/ResourceFolder.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace Orvane::Platform {

namespace {
namespace fs = std::filesystem;

constexpr const char* ENVIRONMENT_VARIABLE = "ORVANE_RESOURCES";

// Resolves against the current directory, so the report can show a full path; on an error the path
// stays as given.
fs::path Absolute(const fs::path& path) {
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    return error ? path : absolute;
}

struct Candidate {
    fs::path folder;
    std::string origin;
};

bool IsInside(const fs::path& file, const fs::path& folder) {
    if (file.empty() || folder.empty()) return false;
    std::error_code error;
    // Links and ".." are resolved first, so two spellings of one place compare equal.
    const fs::path canonicalFile = fs::weakly_canonical(file, error);
    if (error) return false;
    const fs::path canonicalFolder = fs::weakly_canonical(folder, error);
    if (error) return false;
    // Compares whole components: /a/build holds /a/build/bin/orvane but not /a/build2/orvane,
    // which a plain text prefix would accept.
    const auto [folderEnd, fileEnd] = std::mismatch(canonicalFolder.begin(), canonicalFolder.end(),
                                                    canonicalFile.begin(), canonicalFile.end());
    // A trailing separator leaves an empty last component.
    return folderEnd == canonicalFolder.end() || (std::next(folderEnd) == canonicalFolder.end() && folderEnd->empty());
}

std::vector<Candidate> Candidates(const ResourceFolderPlaces& places) {
    if (!places.chosen.empty()) return {{places.chosen, "given with --resources"}};
    if (!places.environment.empty()) return {{places.environment, std::string("from ") + ENVIRONMENT_VARIABLE}};
    std::vector<Candidate> candidates;
    if (!places.executable.empty()) {
        // Two parents up, then down again: /opt/game/bin/orvane gives /opt/game/share/orvane.
        candidates.push_back({(places.executable.parent_path().parent_path() / "share" / "orvane").lexically_normal(),
                              "beside the executable " + places.executable.string()});
    }
    // An unknown executable is an empty path, which IsInside refuses, so the list can stay empty
    // here.
    if (IsInside(places.executable, places.buildTree)) {
        candidates.push_back({places.checkout, "the checkout this build tree was made from"});
    }
    return candidates;
}

std::string JoinedNames(const std::vector<std::string>& names) {
    std::string text;
    for (size_t i = 0; i < names.size(); ++i) {
        // Three names give "Buffs, Dice and Maps", two give "Buffs and Dice".
        if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
        text += names[i];
    }
    return text;
}

// Empty when `folder` is a complete resources folder, else why it is not.
std::string Refusal(const fs::path& folder) {
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    if (!fs::exists(status)) return "does not exist";
    if (!fs::is_directory(status)) return "is not a folder";
    std::vector<std::string> missing;
    for (const std::string& entry : ResourceFolder::RequiredEntries()) {
        const fs::path path = folder / entry;
        // The name alone decides the kind: MainScene.json must be a regular file, Buffs a
        // directory. A new required entry has to fit this rule.
        const bool isFile = fs::path(entry).has_extension();
        if (!(isFile ? fs::is_regular_file(path, error) : fs::is_directory(path, error))) missing.push_back(entry);
    }
    if (missing.empty()) return "";
    return "is incomplete: it lacks " + JoinedNames(missing);
}
}  // namespace

const std::vector<std::string>& ResourceFolder::RequiredEntries() {
    static const std::vector<std::string> entries = {"MainScene.json", "Buffs",    "Dice",  "I18n",
                                                     "Maps",           "Monsters", "Sounds"};
    return entries;
}

ResourceFolderSearch ResourceFolder::Find(const ResourceFolderPlaces& places) {
    const std::vector<Candidate> candidates = Candidates(places);
    std::string lines;
    for (const Candidate& candidate : candidates) {
        const std::string refusal = Refusal(candidate.folder);
        if (refusal.empty()) return {candidate.folder, ""};
        lines += "  " + candidate.folder.string() + " (" + candidate.origin + "): " + refusal + "\n";
    }
    // Reached only when nothing was chosen by hand and the executable is unknown, as either would
    // have given a candidate.
    if (candidates.empty()) lines = "  nowhere: the executable's own location is unknown (/proc/self/exe)\n";
    return {{},
            "cannot find the game's resources; looked in:\n" + lines +
                "Install the game again, or give its resources folder with --resources DIR or " +
                ENVIRONMENT_VARIABLE + "=DIR.\n"};
}

ResourceFolderPlaces ResourceFolder::PlacesOfThisRun(const fs::path& chosen) {
    ResourceFolderPlaces places;
    if (!chosen.empty()) places.chosen = Absolute(chosen);
    if (const char* value = std::getenv(ENVIRONMENT_VARIABLE); value != nullptr && *value != '\0') {
        places.environment = Absolute(value);
    }
    std::error_code error;
    places.executable = fs::read_symlink("/proc/self/exe", error);
    if (error) places.executable.clear();
    places.buildTree = ORVANE_BUILD_TREE;
    places.checkout = ORVANE_RESOURCES_DIR;
    return places;
}

}  // namespace Orvane::Platform
