/*
 * Picks a data directory and proves it usable by writing to it. Resolve takes the path from
 * Locate, Prepare creates it and WriteProbe writes a throwaway file there; the first step that
 * fails supplies the reason, which Resolve wraps, logs and returns. Errors travel as strings, and
 * an empty one means success.
 */
#include "platform/prefs/DataDirectory.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "platform/base/Log.h"
#include "platform/base/XdgDirectory.h"

namespace Orvane::Platform {

namespace fs = std::filesystem;

namespace {
// Writing a real file is the only reliable test: permissions, read-only mounts and full disks all show up here.
std::string WriteProbe(const fs::path& directory) {
    // The process id keeps two running processes from probing with the same file.
    const fs::path probe = directory / (".write-probe-" + std::to_string(::getpid()));
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return std::strerror(errno);
    std::string error;
    if (::write(fd, "x", 1) != 1) error = std::strerror(errno);
    // Some filesystems report a failed write as late as close, so its result counts too; an
    // earlier error is kept.
    if (::close(fd) != 0 && error.empty()) error = std::strerror(errno);
    ::unlink(probe.c_str());
    return error;
}

std::string Prepare(const fs::path& directory) {
    std::error_code ec;
    const fs::file_status status = fs::status(directory, ec);
    // A path whose status cannot be read counts as not existing here; create_directories then
    // fails and supplies the reason.
    if (fs::exists(status) && !fs::is_directory(status)) return "it is not a directory";
    fs::create_directories(directory, ec);
    if (ec) return "cannot create it: " + ec.message();
    if (std::string error = WriteProbe(directory); !error.empty()) return "cannot write in it: " + error;
    return {};
}
}  // namespace

fs::path DataDirectory::Locate(const fs::path& overridePath) {
    if (!overridePath.empty()) return overridePath;
    return XdgDirectory("XDG_DATA_HOME", ".local/share");
}

DataDirectory::Result DataDirectory::Resolve(const fs::path& overridePath) {
    Result result{Locate(overridePath), {}};
    if (result.path.empty()) {
        result.error = "no data directory: neither XDG_DATA_HOME nor HOME is set (use --data-dir)";
    } else if (std::string reason = Prepare(result.path); !reason.empty()) {
        result.error = "cannot use data directory '" + result.path.string() + "': " + reason;
    }
    if (!result.ok()) Log::Error("prefs", result.error);
    return result;
}

}  // namespace Orvane::Platform
