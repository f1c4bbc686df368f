#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Orvane::Platform {

// The local stand-in of an outside event service (analytics, attribution): every event is kept in memory for the run
// and appended as one JSON line ({"time": seconds since 1970, "event": name, "parameters": {...}}) to its file in the
// data directory (its folder made as needed). A file that would grow past its cap is first moved aside to the same
// name + ".1" (replacing the older one), so the two never hold more than twice the cap. A file that cannot be
// written is reported once; the events still count in memory.
class EventLog {
public:
    struct Entry {
        std::string name;
        nlohmann::ordered_json parameters;
    };

    static constexpr uintmax_t DEFAULT_CAP_BYTES = 1024 * 1024;

    // Appends to `file`; an empty path keeps the events in memory only.
    explicit EventLog(std::filesystem::path file = {}, uintmax_t capBytes = DEFAULT_CAP_BYTES);
    // The log of `fileName` in the directory of the open preferences database (the data directory); memory only while
    // none is open.
    static EventLog InDataDirectory(const std::string& fileName);

    void Record(std::string_view name, nlohmann::ordered_json parameters = nlohmann::ordered_json::object());

    const std::vector<Entry>& entries() const { return _entries; }
    size_t Count(std::string_view name) const;
    const std::filesystem::path& file() const { return _file; }

private:
    void Append(const Entry& entry);

    std::filesystem::path _file;
    uintmax_t _capBytes;
    std::vector<Entry> _entries;
    bool _failureReported = false;
};

}  // namespace Orvane::Platform
