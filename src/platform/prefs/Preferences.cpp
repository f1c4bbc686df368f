/*
 * Serves typed reads and writes from a SQLite table through four statements that Open prepares
 * once and StatementScope resets after use. Reads consult _unsaved first, then the table, or
 * _memory while _db is null. Writes and deletes go through Store, and Settle then drops or records
 * the key in _unsaved. Save replays those entries and checkpoints the log, and Close runs a last
 * Save before it releases the handles. _problem holds the first reason given to StopSaving and
 * silences further notices until Save or Close clears it.
 */
#include "platform/prefs/Preferences.h"

#include <sqlite3.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <iterator>
#include <type_traits>
#include <utility>

#include "platform/base/Log.h"
#include "platform/base/PlayerNotice.h"
#include "platform/prefs/PreferencesDatabase.h"

namespace Orvane::Platform {

namespace {
// Decode and ReadRow rely on this column order: kind is column 0, value is column 1.
constexpr const char* SELECT_SQL = "SELECT kind, value FROM prefs WHERE key = ?1";
// The kind is replaced together with the value, so a key may change from int to string without
// being deleted first.
constexpr const char* UPSERT_SQL =
    "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* DELETE_SQL = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* DELETE_ALL_SQL = "DELETE FROM prefs";

// In the order of the alternatives of Preferences::Value.
constexpr const char* KIND_NAMES[] = {"int", "float", "string"};

// Leaves a kept statement ready for its next use; a statement left mid-way would also hold a read transaction open
// and block checkpoints.
class StatementScope {
public:
    explicit StatementScope(sqlite3_stmt* stmt) : _stmt(stmt) {}
    ~StatementScope() {
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so
        // skipping this would break the next use.
        sqlite3_reset(_stmt);
        // BindText hands over borrowed pointers; clearing them keeps the statement from pointing
        // at text its caller has since freed.
        sqlite3_clear_bindings(_stmt);
    }
    StatementScope(const StatementScope&) = delete;
    StatementScope& operator=(const StatementScope&) = delete;

private:
    sqlite3_stmt* _stmt;
};

// SQLITE_STATIC means SQLite does not copy the text, so `text` must stay alive until the statement
// has been stepped and its bindings cleared or the statement finalized.
int BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    // An empty view may have no data pointer, and SQLite binds a null pointer as NULL rather than as "".
    return sqlite3_bind_text64(stmt, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// The view points into SQLite's own buffer and dies at the next step, reset or finalize; callers
// copy what they keep while the row is still current.
std::string_view ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text != nullptr ? std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column)))
                           : std::string_view();
}

// The row may have been written by something else than this game: only values of the stated kind and range count.
template <class Value>
std::optional<Value> Decode(sqlite3_stmt* stmt) {
    const std::string_view kind = ColumnText(stmt, 0);
    const int type = sqlite3_column_type(stmt, 1);
    if (kind == KIND_NAMES[0] && type == SQLITE_INTEGER) {
        const sqlite3_int64 value = sqlite3_column_int64(stmt, 1);
        // SQLite integers have 64 bits: a stored 3000000000 is above INT_MAX (2147483647), so it
        // falls through to nullopt instead of being truncated.
        if (value >= INT_MIN && value <= INT_MAX) return Value(static_cast<int>(value));
    } else if (kind == KIND_NAMES[1] && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
        const double value = sqlite3_column_double(stmt, 1);
        // Infinity converts to float as it is, but a finite 1e39 is beyond FLT_MAX (about 3.4e38)
        // and its conversion would be undefined, so it counts as unreadable.
        if (std::isinf(value) || std::fabs(value) <= FLT_MAX) return Value(static_cast<float>(value));
    } else if (kind == KIND_NAMES[2] && type == SQLITE_TEXT) {
        return Value(std::string(ColumnText(stmt, 1)));
    }
    return std::nullopt;
}
}  // namespace

namespace {
// What SQLite holds in a value column, as a name.
const char* TypeName(int type) {
    switch (type) {
        case SQLITE_INTEGER: return "integer";
        case SQLITE_FLOAT: return "real";
        case SQLITE_TEXT: return "text";
        case SQLITE_BLOB: return "blob";
        default: return "null";
    }
}
}  // namespace

Preferences& Preferences::Shared() {
    static Preferences shared;
    return shared;
}

// Touching the logger first makes it outlive the shared store, whose destructor closes the database and may log.
Preferences::Preferences() { (void)Log::MinimumLevel(); }

Preferences::~Preferences() { Close(); }

bool Preferences::Open(const std::filesystem::path& directory) {
    // Runs before any check, so even a failed Open has saved and closed the previous database and
    // dropped the values held in memory.
    Close();
    // An empty path would put the database in whatever the working directory happens to be.
    if (directory.empty()) {
        StopSaving("no data directory was given for the preferences");
        return false;
    }
    const PreferencesDatabase::Opened opened = PreferencesDatabase::Open(directory);
    if (opened.db == nullptr) {
        StopSaving(opened.problem);
        return false;
    }
    _db = opened.db;
    // Set before the statements are prepared because the failure message and Close both name this
    // path.
    _databasePath = directory / PreferencesDatabase::FILE_NAME;
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&_select, SELECT_SQL}, {&_upsert, UPSERT_SQL}, {&_delete, DELETE_SQL}, {&_deleteAll, DELETE_ALL_SQL}};
    for (const auto& [stmt, sql] : statements) {
        // The persistent flag tells SQLite that the statement will be kept for long, here until
        // Close.
        if (sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) != SQLITE_OK) {
            // Built before Close, which clears the path and closes the connection that owns the
            // error text.
            const std::string reason = "cannot prepare the preferences statements in '" + _databasePath.string() +
                                       "': " + sqlite3_errmsg(_db);
            Close();
            // Must follow Close, which clears _problem and would otherwise wipe the reason that
            // NotSavingReason returns.
            StopSaving(reason);
            return false;
        }
    }
    Log::Info("prefs", "preferences are stored in '" + _databasePath.string() + "'");
    return true;
}

void Preferences::Close() {
    if (_db != nullptr) {
        // The last chance for refused writes: whatever is still in _unsaved afterwards is counted
        // in the log and dropped.
        Save();
        if (!_unsaved.empty())
            Log::Error("prefs", std::to_string(_unsaved.size()) + " changed preferences never reached '" +
                                    _databasePath.string() + "' and are lost: " + _problem);
        // sqlite3_close fails with SQLITE_BUSY while a statement is still open. After a
        // half-finished Open some pointers are null, which sqlite3_finalize ignores.
        for (sqlite3_stmt** stmt : {&_select, &_upsert, &_delete, &_deleteAll}) {
            sqlite3_finalize(*stmt);
            *stmt = nullptr;
        }
        // Has to come before _db is nulled, since the message is read from that handle.
        if (sqlite3_close(_db) != SQLITE_OK) ReportFailure("close the preferences database");
        _db = nullptr;
    }
    // Runs without a database too, so memory values never carry over into the next store and each
    // warning can appear again there.
    _databasePath.clear();
    _memory.clear();
    _unsaved.clear();
    _problem.clear();
    _reportedKeys.clear();
    _memoryWarned = false;
    _checkpointWarned = false;
}

std::string Preferences::NotSavingReason() const {
    if (!_problem.empty()) return _problem;
    return _db == nullptr ? "no preferences database is open" : std::string();
}

bool Preferences::HasKey(std::string_view key) {
    // An entry without a value is a refused delete: the row is still in the table, but the key
    // must look absent.
    if (auto unsaved = _unsaved.find(key); unsaved != _unsaved.end()) return unsaved->second.has_value();
    if (_db == nullptr) {
        UseMemory();
        return _memory.find(key) != _memory.end();
    }
    // A row this game cannot decode is still there: it must not be taken for an absent one and overwritten.
    StatementScope scope(_select);
    return Lookup(key);
}

void Preferences::DeleteKey(std::string_view key) {
    if (_db == nullptr) {
        UseMemory();
        if (auto it = _memory.find(key); it != _memory.end()) _memory.erase(it);
        return;
    }
    // An empty value stands for a delete, in Store as well as in _unsaved, so a refused delete is
    // replayed by Save like a write.
    Settle(key, std::nullopt, Store(key, std::nullopt), "delete");
}

void Preferences::DeleteAll() {
    if (_db == nullptr) {
        UseMemory();
        _memory.clear();
        return;
    }
    StatementScope scope(_deleteAll);
    if (sqlite3_step(_deleteAll) != SQLITE_DONE) {
        StopSaving("cannot delete all preferences in '" + _databasePath.string() + "': " + sqlite3_errmsg(_db));
        return;
    }
    // Refused writes made earlier must go too, or the next Save would bring deleted keys back.
    _unsaved.clear();
}

int Preferences::GetInt(std::string_view key, int defaultValue) { return Get(key, defaultValue); }
void Preferences::SetInt(std::string_view key, int value) { Write(key, value); }
float Preferences::GetFloat(std::string_view key, float defaultValue) { return Get(key, defaultValue); }
void Preferences::SetFloat(std::string_view key, float value) { Write(key, value); }
std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    return Get(key, std::string(defaultValue));
}
void Preferences::SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }

bool Preferences::Save() {
    if (_db == nullptr) return false;
    // Goes on past a refusal so that each pending key gets its try; an entry leaves the map once
    // the database has taken it.
    for (auto it = _unsaved.begin(); it != _unsaved.end();)
        it = Store(it->first, it->second) ? _unsaved.erase(it) : std::next(it);
    if (!_unsaved.empty()) return false;
    // Clearing _problem also rearms StopSaving. If writes of two keys fail, the player gets one
    // notice; once Save has stored both, a later refusal posts a new one.
    if (!_problem.empty()) {
        Log::Info("prefs", "progress is being saved again in '" + _databasePath.string() + "'");
        _problem.clear();
    }
    // TRUNCATE copies the log into the main file and then cuts the log to zero bytes. It can fail
    // while another connection is using the database.
    if (sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK) {
        // Committed writes stay safe in the write-ahead log; only their move into the main file waits.
        if (!_checkpointWarned) ReportFailure("save the preferences");
        _checkpointWarned = true;
        return false;
    }
    // A checkpoint that works rearms the log message, so a run of failures is logged once rather
    // than on each Save.
    _checkpointWarned = false;
    return true;
}

std::optional<Preferences::StoredRow> Preferences::ReadRow(std::string_view key) {
    // With a refused write pending, the table row is out of date, so the row is built from the
    // session's value instead; a refused delete yields none.
    if (_db == nullptr || _unsaved.count(key) != 0) {
        const std::optional<Value> value = Read(key);
        if (!value) return std::nullopt;
        if (const int* number = std::get_if<int>(&*value))
            return StoredRow{KIND_NAMES[0], "integer", std::to_string(*number)};
        if (const float* real = std::get_if<float>(&*value))
            return StoredRow{KIND_NAMES[1], "real", std::to_string(*real)};
        return StoredRow{KIND_NAMES[2], "text", std::get<std::string>(*value)};
    }
    StatementScope scope(_select);
    if (!Lookup(key)) return std::nullopt;
    // Read before the blob call, because SQLite leaves the column type undefined once a value has
    // been converted.
    const int type = sqlite3_column_type(_select, 1);
    // Numbers come back as their text, so an integer 7 gives the byte "7". The pointer is null for
    // NULL and for a blob of no bytes.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_select, 1));
    return StoredRow{std::string(ColumnText(_select, 0)), TypeName(type),
                     bytes != nullptr ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(_select, 1)))
                                      : std::string()};
}

bool Preferences::CopyKey(std::string_view from, std::string_view to) {
    // A pending value for `from` is newer than its row, so it is copied through Read and Write.
    // Otherwise the copy is made in SQL, which preserves rows that Decode would reject.
    if (_db == nullptr || _unsaved.count(from) != 0) {
        const std::optional<Value> value = Read(from);
        if (!value) return false;
        Write(to, *value);
        return true;
    }
    // An INSERT fed by a SELECT without rows still ends in SQLITE_DONE, so an absent source has to
    // be caught beforehand.
    if (!HasKey(from)) return false;
    sqlite3_stmt* copy = nullptr;
    // The WHERE clause also matters to the parser: without one, SQLite can take ON CONFLICT for
    // the ON of a join.
    int rc = sqlite3_prepare_v2(_db,
                                "INSERT INTO prefs(key, kind, value) SELECT ?2, kind, value FROM prefs WHERE key = ?1 "
                                "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                                -1, &copy, nullptr);
    if (rc == SQLITE_OK) rc = BindText(copy, 1, from);
    if (rc == SQLITE_OK) rc = BindText(copy, 2, to);
    if (rc == SQLITE_OK) rc = sqlite3_step(copy);
    // Runs on each path, including a failed prepare, where `copy` is still null and this does
    // nothing.
    sqlite3_finalize(copy);
    if (rc != SQLITE_DONE) {
        StopSaving("cannot copy the preference '" + std::string(from) + "' in '" + _databasePath.string() +
                   "': " + sqlite3_errmsg(_db));
        return false;
    }
    return true;
}

template <class T>
T Preferences::Get(std::string_view key, T defaultValue) {
    std::optional<Value> value = Read(key);
    // No conversion between kinds: after SetFloat("speed", 2), GetInt("speed", 3) returns 3 and
    // logs that the key "holds a float, not an int". An absent key returns the default without a
    // log line.
    if (T* typed = value ? std::get_if<T>(&*value) : nullptr) return std::move(*typed);
    if (value) {
        // These numbers are positions in Value and in KIND_NAMES; a reordering of either must be
        // matched here.
        constexpr size_t asked = std::is_same_v<T, int> ? 0 : std::is_same_v<T, float> ? 1 : 2;
        const auto withArticle = [](size_t kind) { return std::string(kind == 0 ? "an " : "a ") + KIND_NAMES[kind]; };
        ReportUnreadable(key, "holds " + withArticle(value->index()) + ", not " + withArticle(asked));
    }
    return defaultValue;
}

std::optional<Preferences::Value> Preferences::Read(std::string_view key) {
    if (auto unsaved = _unsaved.find(key); unsaved != _unsaved.end()) return unsaved->second;
    if (_db == nullptr) {
        UseMemory();
        auto it = _memory.find(key);
        return it != _memory.end() ? std::optional<Value>(it->second) : std::nullopt;
    }
    StatementScope scope(_select);
    if (!Lookup(key)) return std::nullopt;
    // Decode returns an owned copy, so the value outlives the reset that `scope` performs on
    // return.
    std::optional<Value> value = Decode<Value>(_select);
    if (!value)
        ReportUnreadable(key, "holds a value of kind '" + std::string(ColumnText(_select, 0)) +
                                  "' this game cannot read");
    return value;
}

// The caller must create its StatementScope before the call and keep it while it reads columns,
// since the row is current until the reset.
bool Preferences::Lookup(std::string_view key) {
    int rc = BindText(_select, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(_select);
    // SQLITE_DONE just means that there is no row. A real failure is logged and then also reads as
    // absent, so a getter returns its default.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) ReportFailure("read the preference '" + std::string(key) + "'");
    return rc == SQLITE_ROW;
}

void Preferences::Write(std::string_view key, const Value& value) {
    if (_db == nullptr) {
        UseMemory();
        _memory.insert_or_assign(std::string(key), value);
        return;
    }
    Settle(key, value, Store(key, value), "store");
}

bool Preferences::Store(std::string_view key, const std::optional<Value>& value) {
    if (!value) {
        StatementScope scope(_delete);
        // Deleting a key that has no row also ends in SQLITE_DONE and so counts as success.
        int rc = BindText(_delete, 1, key);
        if (rc == SQLITE_OK) rc = sqlite3_step(_delete);
        return rc == SQLITE_DONE;
    }
    StatementScope scope(_upsert);
    int rc = BindText(_upsert, 1, key);
    // The variant's index picks the name that Decode later compares, so renaming a kind would make
    // existing rows unreadable.
    if (rc == SQLITE_OK) rc = BindText(_upsert, 2, KIND_NAMES[value->index()]);
    if (rc == SQLITE_OK) {
        if (const int* number = std::get_if<int>(&*value))
            rc = sqlite3_bind_int(_upsert, 3, *number);
        else if (const float* real = std::get_if<float>(&*value))
            rc = sqlite3_bind_double(_upsert, 3, *real);
        else
            rc = BindText(_upsert, 3, std::get<std::string>(*value));
    }
    if (rc == SQLITE_OK) rc = sqlite3_step(_upsert);
    // Outside an explicit transaction each statement commits by itself, so SQLITE_DONE means that
    // the row is committed, not just queued.
    return rc == SQLITE_DONE;
}

void Preferences::Settle(std::string_view key, const std::optional<Value>& value, bool stored, const char* what) {
    if (stored) {
        // Drops an older refused value. If 5 was refused and 6 has now been stored, a leftover 5
        // would hide the 6 from reads and overwrite it at the next Save.
        if (auto it = _unsaved.find(key); it != _unsaved.end()) _unsaved.erase(it);
        return;
    }
    _unsaved.insert_or_assign(std::string(key), value);
    // The error text belongs to the latest call on _db, so no other database call may come between
    // the failed Store and this line.
    StopSaving(std::string("cannot ") + what + " the preference '" + std::string(key) + "' in '" +
               _databasePath.string() + "': " + sqlite3_errmsg(_db));
}

void Preferences::ReportFailure(const std::string& what) const {
    Log::Error("prefs", "cannot " + what + " in '" + _databasePath.string() + "': " + sqlite3_errmsg(_db));
}

void Preferences::StopSaving(const std::string& reason) {
    // The first reason wins: later failures are neither posted nor recorded while one stands.
    if (!_problem.empty()) return;
    _problem = reason;
    // A store that was never opened has warned already that it keeps values in memory.
    _memoryWarned = true;
    PlayerNotice::Post("prefs", "Progress is not being saved: " + reason +
                                    ". The game goes on and keeps its values in memory until it quits.");
}

void Preferences::UseMemory() {
    if (_memoryWarned) return;
    _memoryWarned = true;
    Log::Warning("prefs",
                 "no preferences database is open: values are kept in memory and last only until the game quits");
}

void Preferences::ReportUnreadable(std::string_view key, const std::string& what) {
    // The key is remembered whatever the complaint, so a second problem with the same key stays
    // silent until Close empties the set.
    if (!_reportedKeys.insert(std::string(key)).second) return;
    Log::Warning("prefs", "the preference '" + std::string(key) + "' " + what + "; it reads as the default");
}

}  // namespace Orvane::Platform
