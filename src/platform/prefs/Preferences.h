#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace Orvane::Platform {

// Named integers, floats and strings that survive restarts, kept in prefs.sqlite3 in the data directory.
// Every write is its own transaction: visible to the next read at once and kept even if the process dies right
// after; Save() also moves it into the main database file. While no database is open, values live in memory for the
// session. Keys and values are any text, stored verbatim. Single-threaded, like the game.
class Preferences {
public:
    // The one store of the process.
    static Preferences& Shared();

    Preferences();
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // Closes the current database, then opens (or creates) the one in `directory`. False, logged, when none can be
    // used there: values then live in memory.
    bool Open(const std::filesystem::path& directory);
    // Saves and closes. Values held in memory are dropped here and on Open.
    void Close();
    bool IsOpen() const { return _db != nullptr; }
    // The database file in use, or empty.
    const std::filesystem::path& databasePath() const { return _databasePath; }

    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // A key stored with another kind reads as the default.
    int GetInt(std::string_view key, int defaultValue = 0);
    void SetInt(std::string_view key, int value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f);
    void SetFloat(std::string_view key, float value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {});
    void SetString(std::string_view key, std::string_view value);

    // Moves every write into the main database file (a WAL checkpoint). False when nothing is open or it failed.
    bool Save();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, T defaultValue);
    std::optional<Value> Read(std::string_view key);
    // Steps the select statement for `key` (the caller resets it); true when the key has a row.
    bool Lookup(std::string_view key);
    void Write(std::string_view key, const Value& value);
    // Logs a database failure; `what` completes "cannot ...".
    void ReportFailure(const std::string& what) const;
    // Called by every operation while no database is open; warns the first time.
    void UseMemory();

    sqlite3* _db = nullptr;
    sqlite3_stmt* _select = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    sqlite3_stmt* _deleteAll = nullptr;
    std::filesystem::path _databasePath;
    std::map<std::string, Value, std::less<>> _memory;
    bool _memoryWarned = false;
};

}  // namespace Orvane::Platform
