#include "platform/services/Browser.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/base/Log.h"

namespace Orvane::Platform {

namespace {
constexpr const char* OPENER = "xdg-open";

// The opener's full path from PATH; empty when it is not installed.
std::string FindOpener() {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path != nullptr ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        if (folder.empty()) continue;
        const std::filesystem::path candidate = std::filesystem::path(folder) / OPENER;
        if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return {};
}
}  // namespace

bool Browser::OpenURL(const std::string& url) {
    // The address comes from a settings file the player may edit: nothing but a web page is opened from it.
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        Log::Warning("services", "not a web address, not opened: the privacy page setting must start with https://");
        return false;
    }
    const std::string opener = FindOpener();
    if (opener.empty()) {
        Log::Warning("services", "no browser could open the page: xdg-open is not installed");
        return false;
    }
    // The address is handed over as one argument, never through a shell. The opener runs in a grandchild, so the
    // game neither waits for the browser nor leaves a finished child behind.
    const char* argv[] = {opener.c_str(), url.c_str(), nullptr};
    const pid_t child = fork();
    if (child < 0) {
        Log::Warning("services", "no browser could open the page: cannot start a process");
        return false;
    }
    if (child == 0) {
        if (fork() == 0) {
            execv(argv[0], const_cast<char* const*>(argv));
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return true;
}

}  // namespace Orvane::Platform
