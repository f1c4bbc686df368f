#pragma once

#include <filesystem>
#include <string>

struct sqlite3;

namespace Orvane::Platform {

// Opens the preferences database of a data directory, ready for use: WAL journal, synchronous=NORMAL and the table
// prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value).
//
// A damaged file (SQLite finds it is not a database or corrupt, it fails the quick check, or has a prefs table of
// another shape) is never overwritten: it is moved aside as prefs.sqlite3.damaged-<UTC time>, with its -wal and -shm
// files, and a fresh database takes its place; the player is told. A file that only cannot be used now (permissions,
// read-only, a full disk, another running game holding it, a directory in its place) is left alone. A non-empty
// write-ahead log left by a crash is copied to prefs.sqlite3-wal.crash-<UTC time> before anything opens it.
class PreferencesDatabase {
public:
    static constexpr const char* FILE_NAME = "prefs.sqlite3";
    static constexpr int BUSY_TIMEOUT_MS = 500;

    struct Opened {
        sqlite3* db = nullptr;  // the open connection, which the caller closes
        std::string problem;    // when db is null: why no database can be used, naming the file
    };

    static Opened Open(const std::filesystem::path& directory);
};

}  // namespace Orvane::Platform
