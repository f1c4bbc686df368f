/*
 * Checks that progress on disk survives odd values and a process that dies without closing its
 * store. The first tests put rows into the database through a separate SQLite connection, then
 * check the value played, the notice posted and the copy kept. The last one lets a child process
 * play and exit abruptly, damages the write-ahead log it leaves, and reopens the store. It relies
 * on level and game saves already being in the main database file by then.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/base/PlayerNotice.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/PreferencesDatabase.h"
#include "progression/ADataManager.h"
#include "progression/DataManager.h"
#include "progression/GameSaver.h"
#include "support/SceneFixture.h"
#include "support/TemporaryDirectory.h"

namespace Orvane {
namespace {

namespace fs = std::filesystem;
using Platform::PlayerNotice;
using Platform::Preferences;

std::string ReadBytes(const fs::path& file) {
    // Binary mode and the stream buffer iterator give the bytes unchanged, white space included. A
    // file that cannot be opened reads as empty.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // Preferences opens it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

class StoredProgressTest : public Testing::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        PlayerNotice::Clear();
        ASSERT_TRUE(Preferences::Shared().Open(data.path()));
        dataManager = Platform::GameObject::Create("Data")->AddComponent<DataManager>();
    }
    void TearDown() override {
        SceneFixture::TearDown();
        Preferences::Shared().Close();
        PlayerNotice::Clear();
    }

    fs::path File(const char* suffix = "") const {
        // The suffix -wal names the write-ahead log that SQLite keeps beside the database.
        return data.path() / (std::string(Platform::PreferencesDatabase::FILE_NAME) + suffix);
    }

    // Writes a row as any other program could, with SQL of the form "'LEVEL1', 'float', 5.0".
    void StoreRow(const std::string& row) {
        // Bypassing Preferences lets a row hold a kind and a value that do not match, or a number
        // too large for an int.
        sqlite3* db = nullptr;
        sqlite3_open(File().c_str(), &db);
        sqlite3_exec(db, ("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(" + row + ")").c_str(), nullptr,
                     nullptr, nullptr);
        sqlite3_close(db);
    }

    static std::vector<std::string> NoticesWith(const std::string& text) {
        std::vector<std::string> found;
        for (const std::string& notice : PlayerNotice::Posted())
            if (notice.find(text) != std::string::npos) found.push_back(notice);
        return found;
    }

    Testing::TemporaryDirectory data;
    DataManager* dataManager = nullptr;
};

// The level used to be played as stored: INT_MAX plus a win overflowed, 0 and -7 were played as such, and a level
// stored with another kind read as 1 without a word and was overwritten at the next win.
TEST_F(StoredProgressTest, AStoredLevelOutOfRangeIsClampedAndOneOfAnotherKindKeptAsideEachToldOnce) {
    // A whole number out of range is clamped and only reported, with no copy. A value of another
    // kind reads as the default 1, even 5.0 or '8', and its row is copied. The win then counts
    // from the level played: -7 plays as 1 and becomes 2, while 99999999999 plays as MAX_LEVEL and
    // stays there.
    const struct {
        std::string row;
        int played;
        int afterWin;
        std::string notice;
        bool copied;
    } cases[] = {
        {"'LEVEL1', 'int', 2147483647", DataManager::MAX_LEVEL, DataManager::MAX_LEVEL,
         "The saved LEVEL1 (2147483647) is outside 1 to 100000: it is played as 100000.", false},
        {"'LEVEL1', 'int', -2147483648", 1, 2, "The saved LEVEL1 (-2147483648) is outside 1 to 100000", false},
        {"'LEVEL1', 'int', 0", 1, 2, "The saved LEVEL1 (0) is outside", false},
        {"'LEVEL1', 'int', -7", 1, 2, "The saved LEVEL1 (-7) is outside", false},
        {"'LEVEL1', 'int', 99999999999", DataManager::MAX_LEVEL, DataManager::MAX_LEVEL,
         "The saved LEVEL1 (99999999999) is outside", false},
        {"'LEVEL1', 'float', 5.0", 1, 2,
         "holds a value of kind 'float' (5.0), not a whole number: it reads as 1", true},
        {"'LEVEL1', 'string', '8'", 1, 2, "holds a value of kind 'string' (8)", true},
        {"'LEVEL1', 'int', x'0102'", 1, 2, "holds a blob of 2 bytes", true},
        {"'LEVEL1', 'int', 6", 6, 7, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        ADataManager::DeleteAll(true);
        PlayerNotice::Clear();
        StoreRow(c.row);
        // Read before the win, which overwrites the row with a plain int.
        const std::optional<Preferences::StoredRow> stored = Preferences::Shared().ReadRow("LEVEL1");
        auto* fresh = Platform::GameObject::Create("Data")->AddComponent<DataManager>();
        // Three reads, so that a notice posted at every read would be counted three times below.
        for (int read = 0; read < 3; ++read) EXPECT_EQ(fresh->GetLevel(), c.played);
        EXPECT_EQ(NoticesWith("LEVEL1").size(), c.notice.empty() ? 0u : 1u) << "told once, not at every read";
        if (!c.notice.empty()) {
            EXPECT_EQ(NoticesWith(c.notice).size(), 1u);
        }
        EXPECT_EQ(fresh->NextLevel(), c.afterWin);
        EXPECT_EQ(Preferences::Shared().GetInt("LEVEL1"), c.afterWin);
        ASSERT_EQ(ADataManager::HasKey("LEVEL_damaged"), c.copied);
        if (c.copied) {
            // The row name is the key LEVEL_damaged with the usual suffix 1. Kind and value must
            // both match the original.
            EXPECT_EQ(Preferences::Shared().ReadRow("LEVEL_damaged1"), stored) << "the row as it was";
        }
    }
}

TEST_F(StoredProgressTest, TheFeatureUnlockOffsetAndDiceEntriesAreClampedToo) {
    StoreRow("'UNLOCKLEVEL1', 'int', 2147483647");
    // The stored value is clamped before 5 is added, and the sum is clamped again. Adding to the
    // raw INT_MAX would overflow.
    dataManager->AddLvlUnlock(5);
    EXPECT_EQ(dataManager->GetLevelUnlock(), DataManager::MAX_LEVEL);
    StoreRow("'D61', 'int', -2147483648");
    // Dice entries may be negative, so their lower limit is -14 and not the level's 1.
    EXPECT_EQ(dataManager->GetDiceUnlock("D6"), -14);
    EXPECT_EQ(NoticesWith("The saved D61 (-2147483648) is outside -14 to 100000").size(), 1u);
}

// A game killed right after a win, its write-ahead log then damaged: the progress used to roll back (8 to 3).
TEST_F(StoredProgressTest, CommittedProgressSurvivesADamagedLogAndTheLogFoundAfterACrashIsKept) {
    // An SQLite connection must not be carried across a fork, so it is closed here and the child
    // opens its own.
    Preferences::Shared().Close();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Preferences::Shared().Open(data.path());
        auto* playing = Platform::GameObject::Create("Data")->AddComponent<DataManager>();
        // Seven wins from the default level 1 lead to level 8.
        for (int win = 0; win < 7; ++win) playing->NextLevel();
        GameSaver::data.seenTuto = 1;
        GameSaver::SaveAllData();
        // Not progress: still in the log when the process dies.
        Preferences::Shared().SetInt("window.width1", 800);
        // Ends the process without destructors or exit handlers, so the store is never closed. A
        // clean close would fold the log into the database and remove it.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_GT(fs::file_size(File("-wal")), 0u);
    // Both files are read before anything opens them again, because opening the database can
    // replay or reset the log.
    const std::string database = ReadBytes(File());
    const std::string wal = ReadBytes(File("-wal"));

    const struct {
        const char* name;
        std::function<std::string(std::string)> damage;
    } cases[] = {
        {"truncated", [](std::string log) { return log.substr(0, log.size() / 2); }},
        {"zero-filled", [](std::string log) { return std::string(log.size(), '\0'); }},
        {"flipped header bit", [](std::string log) {
             log[5] = static_cast<char>(log[5] ^ 0x10);
             return log;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous round left, including the log it kept, so exactly one kept log
        // can be expected below.
        for (const auto& entry : fs::directory_iterator(data.path())) fs::remove(entry.path());
        WriteBytes(File(), database);
        const std::string damaged = c.damage(wal);
        WriteBytes(File("-wal"), damaged);

        ASSERT_TRUE(Preferences::Shared().Open(data.path()));
        auto* fresh = Platform::GameObject::Create("Data")->AddComponent<DataManager>();
        // The damaged log cannot supply the wins, so 8 has to come from the main database file.
        EXPECT_EQ(fresh->GetLevel(), 8);
        EXPECT_NE(ADataManager::GetString(GameSaver::fileKey).find("\"seenTuto\":1"), std::string::npos);
        std::vector<fs::path> kept;
        for (const auto& entry : fs::directory_iterator(data.path()))
            if (entry.path().filename().string().starts_with("prefs.sqlite3-wal.crash-")) kept.push_back(entry.path());
        ASSERT_EQ(kept.size(), 1u);
        // The kept copy must equal the damaged bytes, not the log the child wrote, which shows
        // that it was taken before SQLite touched the file.
        EXPECT_EQ(ReadBytes(kept[0]), damaged) << "the log as it was found, before anything opened it";
        // The next round deletes and rewrites these files, so the store must not still hold them
        // open.
        Preferences::Shared().Close();
    }
}

}  // namespace
}  // namespace Orvane
