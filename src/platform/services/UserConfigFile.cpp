/*
 * Joins the chosen folder and the file name, without checking that the file exists.
 */
#include "platform/services/UserConfigFile.h"

#include "platform/base/XdgDirectory.h"

namespace Orvane::Platform {

namespace fs = std::filesystem;

fs::path UserConfigFile::Locate(const fs::path& dataDirOverride) {
    if (!dataDirOverride.empty()) return dataDirOverride / FILE_NAME;
    const fs::path folder = XdgDirectory("XDG_CONFIG_HOME", ".config");
    // Joining an empty folder would yield a relative path in the working directory.
    return folder.empty() ? folder : folder / FILE_NAME;
}

}  // namespace Orvane::Platform
