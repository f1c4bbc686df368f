#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/prefs/Preferences.h"
#include "support/TemporaryDirectory.h"

namespace Orvane::App {
namespace {

struct RunResult {
    int exitCode;
    std::string output;
};

RunResult RunGame(const std::string& arguments, const std::string& environment = "") {
    const std::string command = environment + " " + std::string(ORVANE_BINARY) + " " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return {-1, ""};
    std::string output;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) output += buffer.data();
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(HeadlessRunTest, PrintsTheStateAndContinuesAtTheStoredLevelInANewProcess) {
    Testing::TemporaryDirectory data;
    const std::string dataDir = "--data-dir " + data.path().string();

    RunResult first = RunGame("--headless --frames 5 " + dataDir);
    ASSERT_EQ(first.exitCode, 0);
    nlohmann::json line = nlohmann::json::parse(first.output);
    EXPECT_EQ(line["state"], "Home");
    EXPECT_EQ(line["level"], 1);
    EXPECT_EQ(line["map"], "Map0(Clone)");
    EXPECT_TRUE(std::filesystem::exists(data.path() / "prefs.sqlite3"));

    // A level won earlier, as the progress store records it.
    Platform::Preferences store;
    ASSERT_TRUE(store.Open(data.path()));
    EXPECT_TRUE(store.HasKey("gamedata1")) << "the save document is written when the game quits";
    store.SetInt("LEVEL1", 2);
    store.Close();

    RunResult second = RunGame("--headless --frames 5 " + dataDir);
    ASSERT_EQ(second.exitCode, 0);
    line = nlohmann::json::parse(second.output);
    EXPECT_EQ(line["level"], 2);
    EXPECT_EQ(line["map"], "Map1(Clone)");
}

TEST(HeadlessRunTest, CommandLineErrorsExitWithTwoAndHelpAndVersionWork) {
    struct Case {
        const char* arguments;
        int exitCode;
        const char* output;
    };
    for (const Case& c : {Case{"--bogus", 2, ""}, Case{"--headless --frames", 2, ""},
                          Case{"--headless --frames zero", 2, ""}, Case{"--help", 0, "--data-dir"},
                          Case{"--version", 0, "Orvane Dice Arena"}}) {
        const RunResult result = RunGame(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments;
        EXPECT_NE(result.output.find(c.output), std::string::npos) << c.arguments;
    }
}

TEST(HeadlessRunTest, WithNoDisplayThePlainCommandRunsHeadlessInsteadOfAnInvisibleWindow) {
    Testing::TemporaryDirectory data;
    const RunResult result =
        RunGame("--frames 3 --data-dir " + data.path().string(), "env -u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(nlohmann::json::parse(result.output)["state"], "Home");
}

TEST(HeadlessRunTest, AnUnwritableDataDirectoryIsReportedClearly) {
    Testing::TemporaryDirectory data;
    const std::filesystem::path file = data.path() / "a-file";
    std::FILE* handle = std::fopen(file.c_str(), "w");
    ASSERT_NE(handle, nullptr);
    std::fclose(handle);
    const RunResult result = RunGame("--headless --frames 1 --data-dir " + (file / "inside").string());
    EXPECT_EQ(result.exitCode, 1);
}

}  // namespace
}  // namespace Orvane::App
