#pragma once

#include <filesystem>

struct sqlite3;

namespace Orvane::Platform {

// Opens the preferences database of a data directory, ready for use: WAL journal, synchronous=NORMAL and the table
// prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value).
//
// A damaged file (it cannot be opened, is not a database, fails the quick check, or has a prefs table of another
// shape) is never overwritten: it is moved aside as prefs.sqlite3.damaged-<UTC time>, with its -wal and -shm files,
// and a fresh database takes its place. A file that is only busy (another running game holds it) is left alone.
class PreferencesDatabase {
public:
    static constexpr const char* FILE_NAME = "prefs.sqlite3";
    static constexpr int BUSY_TIMEOUT_MS = 500;

    // The open connection (the caller closes it), or nullptr, logged, when no database can be used in `directory`.
    static sqlite3* Open(const std::filesystem::path& directory);
};

}  // namespace Orvane::Platform
