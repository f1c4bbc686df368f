/*
 * Runs the preference store against real files and checks the outcome through its getters, a
 * separate SQLite connection or the raw bytes. The fixture opens the store in a fresh directory
 * before each test, and tests that replace, lock or share the file across a fork close it first.
 * The failure tests tell three outcomes apart: a damaged database is set aside and replaced, a
 * locked one is left where it is, and with no usable directory values stay in memory.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/PreferencesDatabase.h"
#include "support/TemporaryDirectory.h"

namespace Orvane::Platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A second, independent connection: what any other SQLite tool would see in the file.
class RawDatabase {
public:
    explicit RawDatabase(const fs::path& file) {
        // The create flag lets a damage step build a database where no file exists.
        sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    }
    ~RawDatabase() { sqlite3_close(_db); }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    int Exec(const char* sql) { return sqlite3_exec(_db, sql, nullptr, nullptr, nullptr); }
    // The rows of `sql`, each one's columns joined by '|'.
    std::vector<std::string> Rows(const char* sql) {
        std::vector<std::string> rows;
        sqlite3_stmt* stmt = nullptr;
        // An SQL error comes back as a row, so a failing comparison prints SQLite's own message.
        if (sqlite3_prepare_v2(_db, sql, -1, &stmt, nullptr) != SQLITE_OK) return {"error: "s + sqlite3_errmsg(_db)};
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            std::string row;
            for (int column = 0; column < sqlite3_column_count(stmt); ++column) {
                if (column > 0) row += '|';
                // The text is fetched before its size because sqlite3_column_text may convert the
                // value, and the byte count has to describe the converted text. A NULL column
                // gives a null pointer and zero bytes, hence an empty field. Using the count also
                // keeps NUL bytes inside a value.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
                row.append(text != nullptr ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt, column)));
            }
            rows.push_back(row);
        }
        sqlite3_finalize(stmt);
        return rows;
    }

private:
    sqlite3* _db = nullptr;
};

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(store.Open(data.path())); }

    fs::path DatabaseFile() const { return data.path() / PreferencesDatabase::FILE_NAME; }
    // Appends to the whole name, as SQLite does for its companions: "prefs.sqlite3" becomes
    // "prefs.sqlite3-wal".
    fs::path Sibling(const fs::path& file, const char* suffix) const { return fs::path(file.string() + suffix); }

    std::vector<fs::path> AsideFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(data.path())) {
            const std::string name = entry.path().filename().string();
            // A damaged file's companions move along with it, so they are left out to count each
            // damaged database once.
            if (name.starts_with("prefs.sqlite3.damaged-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
                found.push_back(entry.path());
        }
        // Directory order is unspecified. The damage test relies on sorted names running from the
        // oldest file to the newest.
        std::sort(found.begin(), found.end());
        return found;
    }

    // Level, category and text must all match in the same record; null means that no such error
    // was logged.
    const LogRecord* FindError(const std::string& text) const {
        for (const LogRecord& record : log.Records())
            if (record.level == LogLevel::Error && record.category == "prefs" &&
                record.message.find(text) != std::string::npos)
                return &record;
        return nullptr;
    }

    // Members are destroyed in reverse order, so the store goes before the directory that holds
    // its file.
    Testing::TemporaryDirectory data;
    LogCapture log;
    Preferences store;
};

TEST_F(PreferencesTest, ValuesReadBackOnlyAsTheKindTheyWereWrittenWith) {
    struct Case {
        const char* key;
        std::function<void(Preferences&)> write;
        int asInt;
        float asFloat;
        std::string asString;
    };
    // Defaults that differ from the values written, so a getter that falls back can be told from
    // one that converts.
    const int I = -7;
    const float F = -7.5f;
    const std::string S = "default";
    // Each case expects its value from one getter and the defaults from the other two. "whole" and
    // "digits" are the tempting ones: 2.0f must not read as the int 2, nor "42" as 42. The last
    // two write a key twice with different kinds, and the second write must replace both value and
    // kind.
    const std::vector<Case> cases = {
        {"min", [](Preferences& p) { p.SetInt("min", INT_MIN); }, INT_MIN, F, S},
        {"max", [](Preferences& p) { p.SetInt("max", INT_MAX); }, INT_MAX, F, S},
        {"tenth", [](Preferences& p) { p.SetFloat("tenth", 0.1f); }, I, 0.1f, S},
        {"huge", [](Preferences& p) { p.SetFloat("huge", -3.4e38f); }, I, -3.4e38f, S},
        {"whole", [](Preferences& p) { p.SetFloat("whole", 2.0f); }, I, 2.0f, S},
        {"empty", [](Preferences& p) { p.SetString("empty", ""); }, I, F, ""},
        {"digits", [](Preferences& p) { p.SetString("digits", "42"); }, I, F, "42"},
        {"binary", [](Preferences& p) { p.SetString("binary", "a\0b'\"\xc3\xa9\n"s); }, I, F, "a\0b'\"\xc3\xa9\n"s},
        {"rekinded",
         [](Preferences& p) {
             p.SetInt("rekinded", 3);
             p.SetString("rekinded", "three");
         },
         I, F, "three"},
        {"back",
         [](Preferences& p) {
             p.SetString("back", "x");
             p.SetFloat("back", 1.5f);
         },
         I, 1.5f, S},
    };
    for (const Case& c : cases) c.write(store);

    // The first round reads through the connection that wrote the values, the second after a close
    // and reopen, so what it sees has come from the file.
    for (const char* when : {"while open", "after reopening"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.key) + " " + when);
            EXPECT_TRUE(store.HasKey(c.key));
            EXPECT_EQ(store.GetInt(c.key, I), c.asInt);
            EXPECT_EQ(store.GetFloat(c.key, F), c.asFloat);
            EXPECT_EQ(store.GetString(c.key, S), c.asString);
        }
        store.Close();
        ASSERT_TRUE(store.Open(data.path()));
    }
    EXPECT_FALSE(store.HasKey("absent"));
    EXPECT_EQ(store.GetInt("absent", I), I);
}

TEST_F(PreferencesTest, RowsUseTheTableLayoutOtherToolsSee) {
    store.SetInt("LEVEL1", 4);
    store.SetFloat("VOLUME1", 0.5f);
    store.SetString("PSEUDO1", "Ada");
    RawDatabase raw(DatabaseFile());
    // typeof shows how SQLite really stored each value, apart from what the kind column claims.
    // 0.5 is exact in binary, so its text form is predictable.
    EXPECT_EQ(raw.Rows("SELECT key, kind, typeof(value), value FROM prefs ORDER BY key"),
              (std::vector<std::string>{"LEVEL1|int|integer|4", "PSEUDO1|string|text|Ada", "VOLUME1|float|real|0.5"}));
    // WAL mode is recorded in the database file, so a second connection reports it too.
    EXPECT_EQ(raw.Rows("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
}

TEST_F(PreferencesTest, KeysAndValuesThatLookLikeSqlAreStoredVerbatim) {
    // Besides the SQL look-alikes there are an empty key and one with a NUL inside, which needs
    // the `s` suffix: a plain literal would end at "nul".
    const std::vector<std::string> keys = {
        "x'); DROP TABLE prefs;--", "\"; DELETE FROM prefs; --", "a' OR '1'='1", "", "nul\0inside"s, "%_*?",
    };
    store.SetInt("sentinel", 1);
    // Pasted into a query, this key would turn the condition true for every row and find the
    // sentinel.
    EXPECT_FALSE(store.HasKey("x' OR '1'='1"));
    for (const std::string& key : keys) store.SetString(key, key + "'); DROP TABLE prefs;--");

    for (const std::string& key : keys) EXPECT_EQ(store.GetString(key), key + "'); DROP TABLE prefs;--") << key;
    EXPECT_EQ(store.GetInt("sentinel"), 1);
    // A default string_view has a null data pointer, which SQLite would bind as NULL. The write
    // must land on the row of the empty key made in the loop and not add another.
    store.SetInt(std::string_view(), 5);
    EXPECT_EQ(store.GetInt(""), 5) << "an empty view is the empty key, not NULL";
    store.DeleteKey("a' OR '1'='1");
    EXPECT_TRUE(store.HasKey("sentinel")) << "a quote in a deleted key must not widen the delete";
    RawDatabase raw(DatabaseFile());
    // Six keys and the sentinel make seven rows, and one deletion leaves six, the same number as
    // `keys` holds.
    EXPECT_EQ(raw.Rows("SELECT count(*) FROM prefs"), std::vector<std::string>{std::to_string(keys.size())});
}

TEST_F(PreferencesTest, DeleteKeyAndDeleteAllRemoveOnlyWhatTheySay) {
    store.SetInt("a", 1);
    store.SetString("b", "two");
    store.DeleteKey("a");
    // Deleting a key that does not exist must do nothing, and must leave "b" alone.
    store.DeleteKey("never written");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetString("b"), "two");

    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
    store.SetInt("a", 3);
    EXPECT_EQ(store.GetInt("a"), 3) << "the store keeps working after DeleteAll";
}

// The writes happen in another process that dies without closing anything, as a crash or a kill would.
TEST_F(PreferencesTest, WritesSurviveTheWritingProcessDying) {
    for (const bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "after Save" : "without Save");
        // An SQLite connection must not be carried across a fork, so the parent has none open
        // while the child writes.
        store.Close();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Preferences writer;
            const bool opened = writer.Open(data.path());
            // The two rounds write different levels, 7 and then 8, so the second cannot pass on
            // what the first left behind.
            writer.SetInt("LEVEL1", saved ? 8 : 7);
            writer.SetString("PSEUDO1", "Ada");
            if (saved) writer.Save();
            // _exit runs no destructors, so `writer` is never closed and the files stay as a
            // killed process would leave them.
            _exit(opened ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

        const fs::path wal = Sibling(DatabaseFile(), "-wal");
        if (saved) {
            // Without the journal only the main file is left: it alone must hold the data.
            fs::remove(wal);
            fs::remove(Sibling(DatabaseFile(), "-shm"));
        } else {
            EXPECT_GT(fs::file_size(wal), 0u) << "unsaved writes are expected to sit in the journal";
        }
        ASSERT_TRUE(store.Open(data.path()));
        EXPECT_EQ(store.GetInt("LEVEL1"), saved ? 8 : 7);
        EXPECT_EQ(store.GetString("PSEUDO1"), "Ada");
    }
}

TEST_F(PreferencesTest, DamagedDatabaseIsMovedAsideAndTheGameStartsFromDefaults) {
    struct Case {
        const char* name;
        // Leaves a damaged prefs.sqlite3 in the directory.
        std::function<void(const fs::path&)> damage;
    };
    const std::vector<Case> cases = {
        {"not a database",
         [](const fs::path& file) {
             std::string garbage;
             for (int i = 0; i < 200; ++i) garbage += "this is not an SQLite database " + std::to_string(i) + "\n";
             WriteBytes(file, garbage);
             WriteBytes(file.string() + "-wal", "journal bytes that belong to the damaged file");
         }},
        {"prefs table of another shape",
         [](const fs::path& file) {
             // A perfectly valid SQLite file whose table merely lacks the kind column. It counts
             // as damage all the same.
             RawDatabase raw(file);
             raw.Exec("CREATE TABLE prefs(key TEXT, value); INSERT INTO prefs VALUES('LEVEL1', 9);");
         }},
        {"corrupted pages",
         [](const fs::path& file) {
             {
                 // The inner block closes the filler before the bytes are read, so its rows are in
                 // the main file and not still in the journal.
                 Preferences filler;
                 filler.Open(file.parent_path());
                 for (int i = 0; i < 400; ++i) filler.SetString("key" + std::to_string(i), std::string(100, 'v'));
             }
             std::string bytes = ReadBytes(file);
             // 400 values of 100 bytes give at least 40000 bytes, well over the 12288 needed here.
             // Bytes 4096 to 12287 are overwritten; the start of the file, with SQLite's header,
             // stays intact, so the damage lies deeper than the file type.
             ASSERT_GT(bytes.size(), 3 * 4096u);
             std::fill(bytes.begin() + 4096, bytes.begin() + 3 * 4096, '\xA5');
             WriteBytes(file, bytes);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> damagedBytes;
        // Twice: a second damaged file found in the same second must not replace the first one set aside.
        for (int round = 1; round <= 2; ++round) {
            // Closed before the file is swapped underneath it, and the fresh database of the
            // previous round is removed so that the damage step starts without one.
            store.Close();
            fs::remove(DatabaseFile());
            c.damage(DatabaseFile());
            damagedBytes.push_back(ReadBytes(DatabaseFile()));
            const fs::path wal = Sibling(DatabaseFile(), "-wal");
            // Read before Open, which moves the journal away together with its database. When
            // there is none, the comparison further down is skipped.
            const std::string walBytes = fs::exists(wal) ? ReadBytes(wal) : "";
            // Errors from the previous round would otherwise satisfy the searches below.
            log.Clear();

            ASSERT_TRUE(store.Open(data.path()));
            const std::vector<fs::path> aside = AsideFiles();
            ASSERT_EQ(aside.size(), static_cast<size_t>(round));
            const fs::path& newest = aside.back();
            // The closing quote matters: the set-aside name begins with the same path, so without
            // it a mention of that file would be enough.
            EXPECT_NE(FindError(DatabaseFile().string() + "'"), nullptr);
            EXPECT_NE(FindError(newest.string()), nullptr) << "the log names the file the damaged one became";
            // Compares every file set aside so far, so round 2 also shows that the first one was
            // not overwritten.
            for (size_t i = 0; i < aside.size(); ++i) EXPECT_EQ(ReadBytes(aside[i]), damagedBytes[i]);
            if (!walBytes.empty()) {
                EXPECT_EQ(ReadBytes(Sibling(newest, "-wal")), walBytes);
            }

            // The odd-shaped table holds LEVEL1 = 9 and the previous round stored 2, so reading
            // the default 1 shows that neither was carried over.
            EXPECT_EQ(store.GetInt("LEVEL1", 1), 1) << "the fresh database starts from defaults";
            store.SetInt("LEVEL1", 2);
            EXPECT_EQ(store.GetInt("LEVEL1", 1), 2);
        }
        // Empties the directory so that the next case counts its set-aside files from zero again.
        store.Close();
        for (const auto& entry : fs::directory_iterator(data.path())) fs::remove(entry.path());
    }
}

TEST_F(PreferencesTest, DatabaseHeldByAnotherGameIsLeftAloneNotMovedAside) {
    store.SetInt("LEVEL1", 6);
    store.Close();
    {
        RawDatabase other(DatabaseFile());
        // In exclusive locking mode SQLite keeps its lock after COMMIT until the connection
        // closes, so the file stays held for the whole block.
        other.Exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;");
        ASSERT_EQ(other.Rows("SELECT count(*) FROM prefs"), std::vector<std::string>{"1"});

        EXPECT_FALSE(store.Open(data.path()));
        EXPECT_NE(FindError(DatabaseFile().string()), nullptr);
        EXPECT_TRUE(AsideFiles().empty());
    }
    // The other connection closed at the end of the block, so the same file opens again with its
    // value unharmed.
    ASSERT_TRUE(store.Open(data.path()));
    EXPECT_EQ(store.GetInt("LEVEL1"), 6);
}

TEST_F(PreferencesTest, WithoutADatabaseValuesLastForTheSessionWithOneNoticePerFailedOpen) {
    // The store is still open from SetUp; an open without a directory must fail rather than keep
    // using that database.
    EXPECT_FALSE(store.Open({}));
    EXPECT_FALSE(fs::exists(PreferencesDatabase::FILE_NAME)) << "nothing lands in the working directory";

    const fs::path blocker = data.path() / "file";
    WriteBytes(blocker, "a regular file where a directory should be");
    // The parent of this path is a regular file, so the directory cannot be created, whatever the
    // user's rights.
    EXPECT_FALSE(store.Open(blocker / "orvane"));
    EXPECT_FALSE(store.IsOpen());
    EXPECT_NE(FindError((blocker / "orvane").string()), nullptr);

    store.SetInt("LEVEL1", 3);
    store.SetString("PSEUDO1", "Ada");
    store.DeleteKey("PSEUDO1");
    EXPECT_EQ(store.GetInt("LEVEL1"), 3);
    // Values in memory follow the same rule of kinds as stored ones: an int read as a string gives
    // the default.
    EXPECT_EQ(store.GetString("LEVEL1", "kind"), "kind");
    EXPECT_FALSE(store.HasKey("PSEUDO1"));
    EXPECT_FALSE(store.Save()) << "nothing reached the disk";
    EXPECT_FALSE(store.IsSaving());
    // The two failures are the empty path and the blocked one; the writes, reads, delete and Save
    // since then must add nothing.
    EXPECT_EQ(log.Count("keeps its values in memory"), 2u) << "once for each open that failed, not for every use";

    ASSERT_TRUE(store.Open(data.path()));
    EXPECT_FALSE(store.HasKey("LEVEL1")) << "the session's values do not leak into a database";
}

}  // namespace
}  // namespace Orvane::Platform
