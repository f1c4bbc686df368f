#include "platform/prefs/PreferencesDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <system_error>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/PlayerNotice.h"

namespace Orvane::Platform {

namespace fs = std::filesystem;

namespace {
enum class Health { Healthy, Damaged, Unavailable };

struct Diagnosis {
    Health health = Health::Healthy;
    std::string reason;
};

// Only these codes say something about the file's content; a file that cannot be opened (permissions, a directory
// in its place), busy, locked, I/O, full-disk and memory errors are conditions of its surroundings and must not cost
// the player the file.
Diagnosis FromError(int code, const std::string& message) {
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return {Health::Damaged, message};
        default:
            return {Health::Unavailable, message};
    }
}

Diagnosis FromError(sqlite3* db) { return FromError(sqlite3_extended_errcode(db), sqlite3_errmsg(db)); }

// Runs `sql` and hands every row to `onRow`; stops early when it returns false.
template <class OnRow>
int Query(sqlite3* db, const char* sql, OnRow&& onRow) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        if (!onRow(stmt)) {
            rc = SQLITE_DONE;
            break;
        }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text != nullptr ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

bool SameName(const std::string& a, const char* b) { return sqlite3_stricmp(a.c_str(), b) == 0; }

// Reads only: nothing here may change a file that could turn out to be damaged.
Diagnosis Examine(sqlite3* db) {
    std::string check;
    int rc = Query(db, "PRAGMA quick_check", [&](sqlite3_stmt* stmt) {
        if (!check.empty()) check += "; ";
        check += ColumnText(stmt, 0);
        return true;
    });
    if (rc != SQLITE_OK) return FromError(db);
    if (check != "ok") return {Health::Damaged, "integrity check failed: " + check};

    // Columns as (name, type, notnull, pk); an absent table has no rows and is created later.
    struct Column {
        std::string name, type;
        bool notNull, primaryKey;
    };
    std::vector<Column> columns;
    rc = Query(db, "PRAGMA table_info(prefs)", [&](sqlite3_stmt* stmt) {
        columns.push_back({ColumnText(stmt, 1), ColumnText(stmt, 2), sqlite3_column_int(stmt, 3) != 0,
                           sqlite3_column_int(stmt, 5) != 0});
        return true;
    });
    if (rc != SQLITE_OK) return FromError(db);
    const bool shaped =
        columns.empty() ||
        (columns.size() == 3 && SameName(columns[0].name, "key") && SameName(columns[0].type, "TEXT") &&
         columns[0].primaryKey && SameName(columns[1].name, "kind") && SameName(columns[1].type, "TEXT") &&
         columns[1].notNull && !columns[1].primaryKey && SameName(columns[2].name, "value") && !columns[2].primaryKey);
    if (!shaped) return {Health::Damaged, "its prefs table has another shape"};
    return {};
}

Diagnosis Configure(sqlite3* db) {
    std::string mode;
    if (Query(db, "PRAGMA journal_mode=WAL", [&](sqlite3_stmt* stmt) {
            mode = ColumnText(stmt, 0);
            return false;
        }) != SQLITE_OK)
        return FromError(db);
    if (mode != "wal")
        Log::Warning("prefs", "the preferences database cannot use a WAL journal here (journal mode " + mode + ")");
    const char* setup =
        "PRAGMA synchronous=NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value);";
    if (sqlite3_exec(db, setup, nullptr, nullptr, nullptr) != SQLITE_OK) return FromError(db);
    return {};
}

struct Connection {
    sqlite3* db = nullptr;
    Diagnosis diagnosis;
};

Connection Connect(const fs::path& file) {
    Connection connection;
    const int rc = sqlite3_open_v2(file.c_str(), &connection.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        connection.diagnosis =
            FromError(rc, connection.db != nullptr ? sqlite3_errmsg(connection.db) : sqlite3_errstr(rc));
        sqlite3_close(connection.db);
        connection.db = nullptr;
        return connection;
    }
    sqlite3_busy_timeout(connection.db, PreferencesDatabase::BUSY_TIMEOUT_MS);
    // Closing a WAL database normally checkpoints it into the main file, which would rewrite a damaged one.
    sqlite3_db_config(connection.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    connection.diagnosis = Examine(connection.db);
    if (connection.diagnosis.health == Health::Healthy && sqlite3_db_readonly(connection.db, "main") == 1)
        connection.diagnosis = {Health::Unavailable, "the file is read-only"};
    if (connection.diagnosis.health == Health::Healthy) connection.diagnosis = Configure(connection.db);
    if (connection.diagnosis.health == Health::Healthy) {
        sqlite3_db_config(connection.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    } else {
        sqlite3_close(connection.db);
        connection.db = nullptr;
    }
    return connection;
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

fs::path WithSuffix(const fs::path& path, const char* suffix) { return fs::path(path.string() + suffix); }

// A name not taken yet, so a second damaged file in the same second does not replace the first.
fs::path AsideName(const fs::path& file) {
    const std::string base = file.string() + ".damaged-" + UtcStamp();
    fs::path aside = base;
    for (int n = 2; Exists(aside) || Exists(WithSuffix(aside, "-wal")) || Exists(WithSuffix(aside, "-shm")); ++n)
        aside = base + "-" + std::to_string(n);
    return aside;
}

bool IsRegularFile(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() == fs::file_type::regular;
}

// After a crash the write-ahead log holds the last commits, and SQLite drops a log it finds damaged without a word:
// a copy lets them be recovered by hand. Only the newest few copies are kept.
void KeepLogAfterCrash(const fs::path& file) {
    constexpr size_t KEPT_LOGS = 3;
    const fs::path wal = WithSuffix(file, "-wal");
    std::error_code ec;
    if (!IsRegularFile(wal) || fs::file_size(wal, ec) == 0 || ec) return;
    const std::string base = wal.string() + ".crash-" + UtcStamp();
    fs::path copy = base;
    for (int n = 2; Exists(copy); ++n) copy = base + "-" + std::to_string(n);
    fs::copy_file(wal, copy, ec);
    if (ec) {
        Log::Warning("prefs", "cannot keep a copy of the write-ahead log '" + wal.string() +
                                  "' left by the last run: " + ec.message());
        return;
    }
    Log::Warning("prefs",
                 "the last run ended without closing its preferences; a copy of its write-ahead log is kept as '" +
                     copy.string() + "'");
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(file.parent_path(), ec))
        if (entry.path().filename().string().rfind(wal.filename().string() + ".crash-", 0) == 0)
            copies.push_back(entry.path());
    std::sort(copies.begin(), copies.end());
    for (size_t i = 0; i + KEPT_LOGS < copies.size(); ++i) fs::remove(copies[i], ec);
}

bool SetAside(const fs::path& file, const std::string& reason) {
    const fs::path aside = AsideName(file);
    std::error_code ec;
    fs::rename(file, aside, ec);
    // A -wal left next to a fresh database would be replayed into it, so it must move with the main file.
    for (const char* suffix : {"-wal", "-shm"}) {
        if (ec) break;
        if (Exists(WithSuffix(file, suffix))) fs::rename(WithSuffix(file, suffix), WithSuffix(aside, suffix), ec);
    }
    if (ec) {
        Log::Error("prefs", "the preferences database '" + file.string() + "' is damaged (" + reason +
                                ") and cannot be moved aside to '" + aside.string() + "': " + ec.message() +
                                "; it is left untouched");
        return false;
    }
    PlayerNotice::Post("prefs", "The saved progress could not be read: the preferences database '" + file.string() +
                                    "' is damaged (" + reason + "). It was moved aside to '" + aside.string() +
                                    "' and the game starts from defaults.");
    return true;
}

bool IsEmptyFile(const fs::path& file) {
    std::error_code ec;
    return IsRegularFile(file) && fs::file_size(file, ec) == 0 && !ec;
}
}  // namespace

PreferencesDatabase::Opened PreferencesDatabase::Open(const fs::path& directory) {
    const fs::path file = directory / FILE_NAME;
    const fs::path wal = WithSuffix(file, "-wal");
    if (Exists(wal) && !IsRegularFile(wal))
        return {nullptr, "cannot use the preferences database '" + file.string() + "': its write-ahead log '" +
                             wal.string() + "' is not a regular file"};
    KeepLogAfterCrash(file);
    // SQLite takes an empty file for a new database; a player who had progress would see it vanish without a word.
    if (IsEmptyFile(file) && !IsRegularFile(wal))
        PlayerNotice::Post("prefs", "The saved progress is gone: the preferences database '" + file.string() +
                                        "' is empty (0 bytes). The game starts from defaults.");
    for (bool firstTry = true;; firstTry = false) {
        const bool existed = Exists(file);
        Connection connection = Connect(file);
        if (connection.db != nullptr) return {connection.db, {}};
        const Diagnosis& diagnosis = connection.diagnosis;
        if (diagnosis.health == Health::Damaged && existed && firstTry) {
            if (SetAside(file, diagnosis.reason)) continue;
            return {nullptr, "the damaged preferences database '" + file.string() + "' cannot be moved aside"};
        }
        return {nullptr, "cannot use the preferences database '" + file.string() + "': " + diagnosis.reason};
    }
}

}  // namespace Orvane::Platform
