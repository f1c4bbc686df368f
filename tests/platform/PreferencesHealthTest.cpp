/*
 * Puts the preference store where saving fails or earlier progress is gone, and checks that the
 * player is told, that a healthy file stays as it was and that values live on in memory. The
 * fixture first writes LEVEL1 = 8 into a fresh directory. Tests that need fewer rights or a
 * file-size limit run the store in a forked child, so the test process keeps its own. The child
 * sends back a text through a pipe, and an empty text means success.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/PlayerNotice.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/PreferencesDatabase.h"
#include "support/TemporaryDirectory.h"

namespace Orvane::Platform {
namespace {

namespace fs = std::filesystem;

constexpr uid_t NOBODY = 65534;

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs `check` in a child process (as an unprivileged user when `unprivileged`: root reads any file whatever its
// permissions) and returns what it reports, empty when all went as expected.
std::string InChild(bool unprivileged, const std::function<std::string()>& check) {
    int channel[2];
    if (pipe(channel) != 0) return "no pipe";
    const pid_t child = fork();
    if (child < 0) return "no fork";
    // A failed assertion in the child would not reach the parent's test result, so problems travel
    // as text. Leaving through _exit keeps the child from going on with the remaining tests and
    // from running exit handlers inherited from the parent.
    if (child == 0) {
        close(channel[0]);
        std::string report;
        // The group goes first: once the user is no longer root, setgid would be refused. A
        // process that is not root to begin with is already unprivileged and drops nothing.
        if (unprivileged && geteuid() == 0 && (setgid(NOBODY) != 0 || setuid(NOBODY) != 0)) report = "cannot drop root";
        if (report.empty()) report = check();
        if (!report.empty() && write(channel[1], report.data(), report.size()) < 0) _exit(2);
        _exit(0);
    }
    // The parent has to close its own writing end, or the read loop below would never see the end
    // of the data.
    close(channel[1]);
    std::string report;
    char buffer[256];
    // Reads to the end before waiting: a child blocked on a full pipe would never exit if the
    // parent waited first.
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<size_t>(n));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A crash inside `check` sends nothing, which would look like success, so an abnormal end
    // makes the report non-empty.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) report += " (the child did not end normally)";
    return report;
}

std::string NoticeContaining(const std::string& text) {
    for (const std::string& notice : PlayerNotice::Posted())
        if (notice.find(text) != std::string::npos) return notice;
    return {};
}

class PreferencesHealthTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Posted notices are shared by the process and copied into a child by fork, so a leftover
        // one would upset the tests that expect exactly one.
        PlayerNotice::Clear();
        // Open to the unprivileged user too, who could then move files in it if the game tried.
        fs::permissions(data.path(), fs::perms::all);
        // A local store, gone before the test body starts: each test opens the file anew and finds
        // 8 in it.
        Preferences store;
        ASSERT_TRUE(store.Open(data.path()));
        store.SetInt("LEVEL1", 8);
    }
    void TearDown() override { PlayerNotice::Clear(); }

    fs::path File(const char* suffix = "") const {
        return data.path() / (std::string(PreferencesDatabase::FILE_NAME) + suffix);
    }
    // Files other than SQLite's own -wal and -shm, which opening a database may leave.
    size_t FileCount() const {
        size_t count = 0;
        for (const auto& entry : fs::directory_iterator(data.path())) {
            const std::string name = entry.path().filename().string();
            count += name.ends_with("-wal") || name.ends_with("-shm") ? 0 : 1;
        }
        return count;
    }

    Testing::TemporaryDirectory data;
    LogCapture log;
};

// Only SQLite's verdict that a file is not a database, or corrupt, is damage. Before, each of these moved a healthy
// database aside and the game started again at level 1.
TEST_F(PreferencesHealthTest, AHealthyDatabaseThatCannotBeUsedIsLeftAloneAndThePlayerIsToldProgressIsNotSaved) {
    // A directory in place of the -wal stops root as well, so that case needs no change of user.
    // Permission bits do not stop root, so the other two run unprivileged. Each `undo` must bring
    // back a usable database, since the next case starts from the same file.
    const struct Case {
        const char* name;
        bool unprivileged;
        std::function<void(const fs::path& file)> apply, undo;
        const char* reason;
    } cases[] = {
        {"its -wal is a directory", false, [](const fs::path& f) { fs::create_directory(f.string() + "-wal"); },
         [](const fs::path& f) { fs::remove(f.string() + "-wal"); }, "is not a regular file"},
        {"no permission to read it", true, [](const fs::path& f) { chmod(f.c_str(), 0); },
         [](const fs::path& f) { chmod(f.c_str(), 0666); }, "unable to open database file"},
        {"it is read-only", true, [](const fs::path& f) { chmod(f.c_str(), 0444); },
         [](const fs::path& f) { chmod(f.c_str(), 0666); }, "read-only"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken before `apply`, which may make the file unreadable, and compared again after
        // `undo`.
        const std::string bytes = ReadBytes(File());
        const size_t files = FileCount();
        c.apply(File());
        const std::string report = InChild(c.unprivileged, [&]() -> std::string {
            Preferences store;
            if (store.Open(data.path())) return "opened";
            if (store.IsSaving()) return "claims to be saving";
            const std::string notice = NoticeContaining("Progress is not being saved");
            if (notice.find(c.reason) == std::string::npos) return "notice without the reason: '" + notice + "'";
            if (PlayerNotice::Posted().size() != 1) return "not told exactly once";
            // This 9 exists only in the child's memory. The parent still has to read 8 from the
            // file afterwards.
            store.SetInt("LEVEL1", 9);
            if (store.GetInt("LEVEL1") != 9) return "the session does not go on";
            return {};
        });
        EXPECT_EQ(report, "");
        c.undo(File());
        EXPECT_EQ(FileCount(), files) << "nothing is moved aside or added";
        EXPECT_EQ(ReadBytes(File()), bytes);
        Preferences store;
        ASSERT_TRUE(store.Open(data.path()));
        EXPECT_EQ(store.GetInt("LEVEL1"), 8);
    }
}

// The disk fills up while the player plays (a file-size limit stands in for it): the game used to log an error on
// every write while the level stopped advancing.
TEST_F(PreferencesHealthTest, AFullDiskStopsSavingWithOneNoticeAndTheValuesLiveOnUntilThereIsRoomAgain) {
    const std::string report = InChild(false, [&]() -> std::string {
        // Writing past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. Once it is
        // ignored, the write fails with an error instead, which is how a full disk shows itself to
        // the store.
        std::signal(SIGXFSZ, SIG_IGN);
        Preferences store;
        if (!store.Open(data.path()) || !store.Save()) return "cannot open";
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Measured after Save, so the limit leaves 4096 bytes of growth beyond the file's current
        // size. Only the soft limit is lowered; keeping the hard one lets the child raise it again
        // later without privileges.
        const rlimit full{static_cast<rlim_t>(fs::file_size(File()) + 4096), limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        // Levels 9 to 30 make 22 rounds, each adding a 2000-byte string under a new key: 44000
        // bytes in all, far more than the limit lets in.
        for (int level = 9; level <= 30; ++level) {
            store.SetInt("LEVEL1", level);
            store.SetString("log" + std::to_string(level), std::string(2000, 'x'));
        }
        // Guards the test itself: if every write had fitted, the checks below would prove nothing.
        if (store.IsSaving()) return "the limit was never reached";
        if (store.GetInt("LEVEL1") != 30)
            return "the level stopped advancing at " + std::to_string(store.GetInt("LEVEL1"));
        if (PlayerNotice::Posted().size() != 1) return std::to_string(PlayerNotice::Posted().size()) + " notices";
        if (NoticeContaining("Progress is not being saved").empty()) return "no notice";
        if (store.Save()) return "saved with a full disk";
        // With room again, one Save has to bring the values held in memory to the disk. Closing
        // and reopening then shows that the 30 comes from the file.
        setrlimit(RLIMIT_FSIZE, &limit);
        if (!store.Save() || !store.IsSaving()) return "still not saving with room again";
        store.Close();
        if (!store.Open(data.path())) return "cannot reopen";
        if (store.GetInt("LEVEL1") != 30) return "reopened at " + std::to_string(store.GetInt("LEVEL1"));
        return {};
    });
    EXPECT_EQ(report, "");
}

TEST_F(PreferencesHealthTest, ADiskTooFullToOpenTheDatabaseSaysSoAndTheGameGoesOnInMemory) {
    // Without the file, Open has to create one, which a limit of zero bytes prevents.
    fs::remove(File());
    const std::string report = InChild(false, [&]() -> std::string {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{0, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &full);
        Preferences store;
        if (store.Open(data.path())) return "opened";
        if (NoticeContaining("Progress is not being saved").empty()) return "no notice";
        store.SetInt("LEVEL1", 2);
        return store.GetInt("LEVEL1") == 2 ? "" : "the session does not go on";
    });
    EXPECT_EQ(report, "");
}

TEST_F(PreferencesHealthTest, AnEmptyDatabaseFileIsReportedAsProgressGone) {
    // SQLite accepts a zero-byte file as a new, empty database, so Open succeeds and saving works.
    // The notice is what tells the player that the earlier level is gone.
    std::ofstream(File(), std::ios::trunc).close();
    Preferences store;
    ASSERT_TRUE(store.Open(data.path()));
    EXPECT_FALSE(NoticeContaining("is empty (0 bytes)").empty());
    EXPECT_TRUE(store.IsSaving());
}

TEST_F(PreferencesHealthTest, AValueOfAnotherKindIsReportedOncePerKeyAndReadsAsTheDefault) {
    Preferences store;
    ASSERT_TRUE(store.Open(data.path()));
    store.SetFloat("VOLUME1", 0.5f);
    // Repeated reads of the mismatched key must add up to a single log record. LEVEL1, read in
    // between, is a real int and returns its stored 8, not the default 7.
    for (int read = 0; read < 3; ++read) {
        EXPECT_EQ(store.GetInt("VOLUME1", 7), 7);
        EXPECT_EQ(store.GetInt("LEVEL1", 7), 8);
    }
    EXPECT_EQ(log.Count("the preference 'VOLUME1' holds a float, not an int; it reads as the default"), 1u);
}

}  // namespace
}  // namespace Orvane::Platform
