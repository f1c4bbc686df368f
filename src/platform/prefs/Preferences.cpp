#include "platform/prefs/Preferences.h"

#include <sqlite3.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <utility>

#include "platform/base/Log.h"
#include "platform/prefs/PreferencesDatabase.h"

namespace Orvane::Platform {

namespace {
constexpr const char* SELECT_SQL = "SELECT kind, value FROM prefs WHERE key = ?1";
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
        sqlite3_reset(_stmt);
        sqlite3_clear_bindings(_stmt);
    }
    StatementScope(const StatementScope&) = delete;
    StatementScope& operator=(const StatementScope&) = delete;

private:
    sqlite3_stmt* _stmt;
};

int BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    // An empty view may have no data pointer, and SQLite binds a null pointer as NULL rather than as "".
    return sqlite3_bind_text64(stmt, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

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
        if (value >= INT_MIN && value <= INT_MAX) return Value(static_cast<int>(value));
    } else if (kind == KIND_NAMES[1] && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
        const double value = sqlite3_column_double(stmt, 1);
        if (std::isinf(value) || std::fabs(value) <= FLT_MAX) return Value(static_cast<float>(value));
    } else if (kind == KIND_NAMES[2] && type == SQLITE_TEXT) {
        return Value(std::string(ColumnText(stmt, 1)));
    }
    return std::nullopt;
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
    Close();
    // An empty path would put the database in whatever the working directory happens to be.
    if (directory.empty()) {
        Log::Error("prefs", "no data directory was given for the preferences");
        return false;
    }
    _db = PreferencesDatabase::Open(directory);
    if (_db == nullptr) return false;
    _databasePath = directory / PreferencesDatabase::FILE_NAME;
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&_select, SELECT_SQL}, {&_upsert, UPSERT_SQL}, {&_delete, DELETE_SQL}, {&_deleteAll, DELETE_ALL_SQL}};
    for (const auto& [stmt, sql] : statements) {
        if (sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) != SQLITE_OK) {
            ReportFailure("prepare the preferences statements");
            Close();
            return false;
        }
    }
    Log::Info("prefs", "preferences are stored in '" + _databasePath.string() + "'");
    return true;
}

void Preferences::Close() {
    if (_db != nullptr) {
        Save();
        for (sqlite3_stmt** stmt : {&_select, &_upsert, &_delete, &_deleteAll}) {
            sqlite3_finalize(*stmt);
            *stmt = nullptr;
        }
        if (sqlite3_close(_db) != SQLITE_OK) ReportFailure("close the preferences database");
        _db = nullptr;
    }
    _databasePath.clear();
    _memory.clear();
    _memoryWarned = false;
}

bool Preferences::HasKey(std::string_view key) {
    if (_db == nullptr) {
        UseMemory();
        return _memory.find(key) != _memory.end();
    }
    StatementScope scope(_select);
    return Lookup(key);
}

void Preferences::DeleteKey(std::string_view key) {
    if (_db == nullptr) {
        UseMemory();
        if (auto it = _memory.find(key); it != _memory.end()) _memory.erase(it);
        return;
    }
    StatementScope scope(_delete);
    int rc = BindText(_delete, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(_delete);
    if (rc != SQLITE_DONE) ReportFailure("delete the preference '" + std::string(key) + "'");
}

void Preferences::DeleteAll() {
    if (_db == nullptr) {
        UseMemory();
        _memory.clear();
        return;
    }
    StatementScope scope(_deleteAll);
    if (sqlite3_step(_deleteAll) != SQLITE_DONE) ReportFailure("delete all preferences");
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
    if (sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK) {
        ReportFailure("save the preferences");
        return false;
    }
    return true;
}

template <class T>
T Preferences::Get(std::string_view key, T defaultValue) {
    std::optional<Value> value = Read(key);
    if (T* typed = value ? std::get_if<T>(&*value) : nullptr) return std::move(*typed);
    return defaultValue;
}

std::optional<Preferences::Value> Preferences::Read(std::string_view key) {
    if (_db == nullptr) {
        UseMemory();
        auto it = _memory.find(key);
        return it != _memory.end() ? std::optional<Value>(it->second) : std::nullopt;
    }
    StatementScope scope(_select);
    if (!Lookup(key)) return std::nullopt;
    std::optional<Value> value = Decode<Value>(_select);
    if (!value)
        Log::Warning("prefs", "the preference '" + std::string(key) + "' holds a value of kind '" +
                                  std::string(ColumnText(_select, 0)) +
                                  "' this game cannot read; it reads as the default");
    return value;
}

bool Preferences::Lookup(std::string_view key) {
    int rc = BindText(_select, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(_select);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) ReportFailure("read the preference '" + std::string(key) + "'");
    return rc == SQLITE_ROW;
}

void Preferences::Write(std::string_view key, const Value& value) {
    if (_db == nullptr) {
        UseMemory();
        _memory.insert_or_assign(std::string(key), value);
        return;
    }
    StatementScope scope(_upsert);
    int rc = BindText(_upsert, 1, key);
    if (rc == SQLITE_OK) rc = BindText(_upsert, 2, KIND_NAMES[value.index()]);
    if (rc == SQLITE_OK) {
        if (const int* number = std::get_if<int>(&value))
            rc = sqlite3_bind_int(_upsert, 3, *number);
        else if (const float* real = std::get_if<float>(&value))
            rc = sqlite3_bind_double(_upsert, 3, *real);
        else
            rc = BindText(_upsert, 3, std::get<std::string>(value));
    }
    if (rc == SQLITE_OK) rc = sqlite3_step(_upsert);
    if (rc != SQLITE_DONE) ReportFailure("store the preference '" + std::string(key) + "'");
}

void Preferences::ReportFailure(const std::string& what) const {
    Log::Error("prefs", "cannot " + what + " in '" + _databasePath.string() + "': " + sqlite3_errmsg(_db));
}

void Preferences::UseMemory() {
    if (_memoryWarned) return;
    _memoryWarned = true;
    Log::Warning("prefs",
                 "no preferences database is open: values are kept in memory and last only until the game quits");
}

}  // namespace Orvane::Platform
