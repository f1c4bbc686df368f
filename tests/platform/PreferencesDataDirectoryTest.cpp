/*
 * Checks how the game's data directory is chosen, created and refused, by setting XDG_DATA_HOME
 * and HOME for a scope and then calling Locate or Resolve. The first test compares the chosen
 * paths, the second lets Resolve build a real tree under a temporary root, and the third makes it
 * fail and compares the returned error with the log. The environment belongs to the whole process,
 * so each change goes through a guard that puts the old value back when its scope ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/prefs/DataDirectory.h"
#include "support/TemporaryDirectory.h"

namespace Orvane::Platform {
namespace {

namespace fs = std::filesystem;

// Sets (or unsets, with nullopt) an environment variable for the scope and restores it afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<std::string>& value) : _name(name) {
        // Copied before Apply runs, because setenv may invalidate the pointer that getenv
        // returned. A variable that was not set leaves _old empty, and the destructor then unsets
        // it again.
        if (const char* old = std::getenv(name)) _old = old;
        Apply(value);
    }
    ~ScopedEnv() { Apply(_old); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Apply(const std::optional<std::string>& value) {
        if (value)
            setenv(_name, value->c_str(), 1);
        else
            unsetenv(_name);
    }
    // Only the pointer is kept, so the name must outlive the guard; string literals do.
    const char* _name;
    std::optional<std::string> _old;
};

TEST(DataDirectoryTest, LocatesTheOverrideThenXdgDataHomeThenHome) {
    struct Case {
        const char* name;
        const char* overridePath;
        std::optional<std::string> xdg, home;
        fs::path expected;
    };
    // The override is expected back exactly as given, while the other sources get a subdirectory:
    // "/xdg" becomes "/xdg/orvane".
    const std::vector<Case> cases = {
        {"override wins", "/games/save", "/xdg", "/home/ada", "/games/save"},
        {"xdg data home", "", "/xdg", "/home/ada", "/xdg/orvane"},
        {"relative xdg is ignored", "", "relative/xdg", "/home/ada", "/home/ada/.local/share/orvane"},
        {"empty xdg is ignored", "", "", "/home/ada", "/home/ada/.local/share/orvane"},
        {"no xdg", "", std::nullopt, "/home/ada", "/home/ada/.local/share/orvane"},
        {"nothing set", "", std::nullopt, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(DataDirectory::Locate(c.overridePath), c.expected);
    }
}

TEST(DataDirectoryTest, ResolveCreatesTheDirectoryWithItsParentsAndLeavesNoProbeBehind) {
    Testing::TemporaryDirectory root;
    ScopedEnv xdg("XDG_DATA_HOME", (root.path() / "deep" / "share").string());
    const DataDirectory::Result result = DataDirectory::Resolve();
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.path, root.path() / "deep" / "share" / "orvane");
    EXPECT_TRUE(fs::is_directory(result.path));
    // Any file written to find out whether the directory is writable must be gone by now.
    EXPECT_TRUE(fs::is_empty(result.path));
    EXPECT_TRUE(DataDirectory::Resolve().ok()) << "an existing directory is fine";
}

TEST(DataDirectoryTest, ADirectoryThatCannotBeUsedIsReportedWithItsPathAndReason) {
    Testing::TemporaryDirectory root;
    const fs::path file = root.path() / "file";
    std::ofstream(file) << "a regular file";
    struct Case {
        fs::path path;
        const char* reason;
    };
    // The first path has a regular file as its parent, so even root cannot create it; the second
    // exists but is of the wrong type.
    for (const Case& c : {Case{file / "orvane", "cannot create it"}, Case{file, "not a directory"}}) {
        SCOPED_TRACE(c.path.string());
        LogCapture log;
        const DataDirectory::Result result = DataDirectory::Resolve(c.path);
        EXPECT_FALSE(result.ok());
        EXPECT_NE(result.error.find("'" + c.path.string() + "'"), std::string::npos) << result.error;
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
        ASSERT_EQ(log.Records().size(), 1u);
        EXPECT_EQ(log.Records()[0].level, LogLevel::Error);
        EXPECT_EQ(log.Records()[0].category, "prefs");
        EXPECT_EQ(log.Records()[0].message, result.error);
    }
    // With no argument and neither variable there is no path to report, so the error has to name
    // the option that supplies one.
    ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
    ScopedEnv home("HOME", std::nullopt);
    const DataDirectory::Result nowhere = DataDirectory::Resolve();
    EXPECT_FALSE(nowhere.ok());
    EXPECT_NE(nowhere.error.find("--data-dir"), std::string::npos) << nowhere.error;
}

}  // namespace
}  // namespace Orvane::Platform
