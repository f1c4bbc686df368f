/*
 * Starts the game as a separate process and checks where it looks for its resources and what it
 * says when they are not there. One test names a missing folder by option and by environment
 * variable; the other runs a copy of the program before and after a resources folder is put beside
 * it. Exit codes and printed text are the only evidence, and temporary directories hold all that
 * the runs need.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/GameProcess.h"
#include "support/TemporaryDirectory.h"

namespace Orvane::App {
namespace {
namespace fs = std::filesystem;

using Testing::GameRun;
using Testing::GameStderr;

TEST(ResourcesLookupTest, AResourcesFolderChosenByHandThatIsMissingStopsTheGameWithWhereItLooked) {
    Testing::TemporaryDirectory scratch;
    const fs::path missing = scratch.path() / "no-such-folder";
    struct Case {
        const char* name;
        std::string arguments;
        std::string environment;
        std::string origin;
    };
    // Each case fills in either the arguments or the environment and leaves the other empty, so
    // the message can name one origin only.
    for (const Case& c : {Case{"option", "--resources " + missing.string(), "", "given with --resources"},
                          Case{"environment", "", "ORVANE_RESOURCES=" + missing.string(), "from ORVANE_RESOURCES"}}) {
        SCOPED_TRACE(c.name);
        const GameRun run = Testing::RunGame("--headless --frames 1 --data-dir " + scratch.path().string() + " " +
                                                 c.arguments,
                                             c.environment, GameStderr::Capture);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.output.find("orvane: cannot find the game's resources; looked in:\n  " + missing.string() + " (" +
                                  c.origin + "): does not exist\n"),
                  std::string::npos)
            << run.output;
    }
}

// A copy of the game outside its build tree, as `cp` or an install leaves it: it reads share/orvane beside its bin/
// folder, and nothing else.
TEST(ResourcesLookupTest, ACopiedGameReadsTheResourcesBesideItsFolderOnly) {
    Testing::TemporaryDirectory prefix;
    fs::create_directories(prefix.path() / "bin");
    const fs::path program = prefix.path() / "bin" / "orvane";
    std::error_code error;
    // A hard link avoids copying the binary but cannot cross file systems. The error code keeps
    // such a failure from throwing, and a real copy is made instead.
    fs::create_hard_link(ORVANE_BINARY, program, error);
    if (error) fs::copy_file(ORVANE_BINARY, program);
    const std::string arguments = "--headless --frames 5 --data-dir " + (prefix.path() / "data").string();

    const GameRun bare = Testing::RunProgram(program.string(), arguments, "", GameStderr::Capture);
    EXPECT_EQ(bare.exitCode, 1);
    // The whole output is compared, not a part of it, so a second place looked in would fail the
    // test.
    EXPECT_EQ(bare.output, "orvane: cannot find the game's resources; looked in:\n  " +
                               (prefix.path() / "share" / "orvane").string() + " (beside the executable " +
                               program.string() + "): does not exist\nInstall the game again, or give its resources " +
                               "folder with --resources DIR or ORVANE_RESOURCES=DIR.\n");

    fs::create_directories(prefix.path() / "share");
    fs::copy(ORVANE_RESOURCES_DIR, prefix.path() / "share" / "orvane", fs::copy_options::recursive);
    // The same program runs with the same arguments; only share/orvane is new, so the change from
    // exit code 1 to 0 comes from that folder.
    const GameRun installed = Testing::RunProgram(program.string(), arguments, "", GameStderr::Drop);
    EXPECT_EQ(installed.exitCode, 0);
    EXPECT_NE(installed.output.find("\"state\":\"Home\""), std::string::npos) << installed.output;
}

}  // namespace
}  // namespace Orvane::App
