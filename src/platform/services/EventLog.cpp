/*
 * Each recorded event goes into a list in memory and, when there is a path, from there as one line
 * of JSON to the end of a file. No file handle is held between calls: every append makes the
 * folder, checks the size, may move the full file aside, then opens, writes and closes.
 */
#include "platform/services/EventLog.h"

#include <algorithm>
#include <chrono>
#include <fstream>

#include "platform/base/Log.h"
#include "platform/prefs/Preferences.h"

namespace Orvane::Platform {

EventLog::EventLog(std::filesystem::path file, uintmax_t capBytes) : _file(std::move(file)), _capBytes(capBytes) {}

EventLog EventLog::InDataDirectory(const std::string& fileName) {
    const std::filesystem::path& database = Preferences::Shared().databasePath();
    // The empty path is kept apart because joining the name to an empty parent would give a
    // relative path, and so a file in the working directory.
    return EventLog(database.empty() ? std::filesystem::path() : database.parent_path() / fileName);
}

void EventLog::Record(std::string_view name, nlohmann::ordered_json parameters) {
    _entries.push_back({std::string(name), std::move(parameters)});
    // The parameters were moved into the list, so the file line is built from the stored entry.
    if (!_file.empty()) Append(_entries.back());
}

size_t EventLog::Count(std::string_view name) const {
    return static_cast<size_t>(
        std::count_if(_entries.begin(), _entries.end(), [&](const Entry& entry) { return entry.name == name; }));
}

void EventLog::Append(const Entry& entry) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const nlohmann::ordered_json line = {
        {"time", std::chrono::duration_cast<std::chrono::seconds>(now).count()},
        {"event", entry.name},
        {"parameters", entry.parameters},
    };
    // Invalid UTF-8 in a name or parameter is replaced; the default handler would throw here.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    std::error_code ignored;
    std::filesystem::create_directories(_file.parent_path(), ignored);
    const uintmax_t size = std::filesystem::file_size(_file, ignored);
    // A missing file gives -1 and is simply created below. With a cap of 100, 80 bytes plus a
    // 20-byte line stay, while 80 plus 21 move the file first. An empty file is never moved, even
    // for a line longer than the cap.
    if (size != static_cast<uintmax_t>(-1) && size > 0 && size + text.size() > _capBytes)
        std::filesystem::rename(_file, std::filesystem::path(_file.string() + ".1"), ignored);
    std::ofstream out(_file, std::ios::app);
    out << text;
    if (out.good() || _failureReported) return;
    _failureReported = true;
    Log::Error("services", "cannot append events to " + _file.string() + ": they are kept for this run only");
}

}  // namespace Orvane::Platform
