#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace Orvane::Platform {

// Named integers, floats and strings that survive restarts, kept in prefs.sqlite3 in the data directory.
// Every write is its own transaction: visible to the next read at once and kept even if the process dies right
// after; Save() also moves it into the main database file. While no database is open, values live in memory for the
// session. A write the database refuses (a full disk) is kept in memory too, so the game goes on, and is retried by
// later writes and by Save(). Whenever progress stops reaching the disk the player is told once, with the reason
// (PlayerNotice). Keys and values are any text, stored verbatim. Single-threaded, like the game.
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
    // True while every value written so far is in the database.
    bool IsSaving() const { return _db != nullptr && _unsaved.empty(); }
    // Why values are not reaching the disk, naming the file; empty while they are.
    std::string NotSavingReason() const;
    // The database file in use, or empty.
    const std::filesystem::path& databasePath() const { return _databasePath; }

    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // A key stored with another kind reads as the default (logged once per key).
    int GetInt(std::string_view key, int defaultValue = 0);
    void SetInt(std::string_view key, int value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f);
    void SetFloat(std::string_view key, float value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {});
    void SetString(std::string_view key, std::string_view value);

    // Retries the writes the database refused, then moves every write into the main database file (a WAL
    // checkpoint). False when nothing is open or it failed.
    bool Save();

    // A stored row as it is, whatever wrote it: its kind column, SQLite's type of its value ("integer", "real",
    // "text", "blob", "null") and the value's bytes.
    struct StoredRow {
        std::string kind;
        std::string type;
        std::string bytes;
        friend bool operator==(const StoredRow&, const StoredRow&) = default;
    };
    std::optional<StoredRow> ReadRow(std::string_view key);
    // Copies the row of `from` to `to` exactly as it is stored, replacing `to`. False when `from` is absent or the
    // copy failed.
    bool CopyKey(std::string_view from, std::string_view to);

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, T defaultValue);
    // The value of `key` as this session sees it: a refused write or delete first, then the database or memory.
    std::optional<Value> Read(std::string_view key);
    // Steps the select statement for `key` (the caller resets it); true when the key has a row.
    bool Lookup(std::string_view key);
    void Write(std::string_view key, const Value& value);
    // Writes (or, with none, deletes) one row in the database; false when it refused.
    bool Store(std::string_view key, const std::optional<Value>& value);
    // After a write or delete: keeps it in memory when the database refused it, forgets it when it went through.
    void Settle(std::string_view key, const std::optional<Value>& value, bool stored, const char* what);
    // Logs a database failure; `what` completes "cannot ...".
    void ReportFailure(const std::string& what) const;
    // Tells the player, once until saving works again, that progress is not being saved and why.
    void StopSaving(const std::string& reason);
    // Called by every operation while no database is open; warns the first time.
    void UseMemory();
    // Logs, once per key, a stored value that reads as the default because it is not of the kind asked for.
    void ReportUnreadable(std::string_view key, const std::string& what);

    sqlite3* _db = nullptr;
    sqlite3_stmt* _select = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    sqlite3_stmt* _deleteAll = nullptr;
    std::filesystem::path _databasePath;
    std::map<std::string, Value, std::less<>> _memory;
    // Writes (a value) and deletes (none) the database refused, newest per key.
    std::map<std::string, std::optional<Value>, std::less<>> _unsaved;
    std::string _problem;
    std::set<std::string, std::less<>> _reportedKeys;
    bool _memoryWarned = false;
    bool _checkpointWarned = false;
};

}  // namespace Orvane::Platform
