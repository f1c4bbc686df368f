#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/prefs/Preferences.h"
#include "progression/ADataManager.h"
#include "progression/GameSaver.h"
#include "support/TemporaryDirectory.h"

namespace Orvane::App {
namespace {

// The game started in its window as a player starts it, here on SDL's offscreen driver (a display is claimed so
// that the game does not fall back to its headless run), its output read line by line.
class RunningWindow {
public:
    explicit RunningWindow(const std::filesystem::path& dataDir) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return;
        _pid = fork();
        if (_pid == 0) {
            dup2(pipeEnds[1], STDOUT_FILENO);
            dup2(pipeEnds[1], STDERR_FILENO);
            close(pipeEnds[0]);
            close(pipeEnds[1]);
            setenv("DISPLAY", ":orvane-test", 1);
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            // The window's opening is an information line, below what the console shows by default.
            execl(ORVANE_BINARY, ORVANE_BINARY, "--windowed", "--log-level", "info", "--data-dir", dataDir.c_str(),
                  nullptr);
            _exit(127);
        }
        close(pipeEnds[1]);
        _output = fdopen(pipeEnds[0], "r");
    }
    ~RunningWindow() {
        if (_pid > 0) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
        if (_output != nullptr) fclose(_output);
    }
    bool started() const { return _pid > 0 && _output != nullptr; }

    // Reads the output until a line holds `text`; false at the end of the output.
    bool WaitFor(const std::string& text) {
        char line[1024];
        while (fgets(line, sizeof line, _output) != nullptr) {
            log += line;
            if (std::string(line).find(text) != std::string::npos) return true;
        }
        return false;
    }
    // Asks the game to quit the way the system asks a program to end, then reads what is left; the exit code, or
    // -1 when it did not exit by itself.
    int Terminate() {
        kill(_pid, SIGTERM);
        char line[1024];
        while (fgets(line, sizeof line, _output) != nullptr) log += line;
        int status = 0;
        waitpid(_pid, &status, 0);
        _pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string log;

private:
    pid_t _pid = -1;
    FILE* _output = nullptr;
};

TEST(WindowedRunTest, ASystemQuitClosesTheWindowCleanlyRunningTheQuitHooksAndSavingTheProgress) {
    Testing::TemporaryDirectory data;
    {
        RunningWindow game(data.path());
        ASSERT_TRUE(game.started());
        if (!game.WaitFor("window: opened")) GTEST_SKIP() << "no OpenGL 3.3 window on this machine:\n" << game.log;
        EXPECT_EQ(game.Terminate(), 0) << game.log;
    }
    Platform::Preferences& prefs = Platform::Preferences::Shared();
    ASSERT_TRUE(prefs.Open(data.path()));
    // Nothing but the quit hooks writes the document in a run that was never paused.
    EXPECT_FALSE(ADataManager::GetString(GameSaver::fileKey).empty()) << "the save document";
    EXPECT_GT(prefs.GetInt("window.width", 0), 0) << "the window's size, for the next run";
    prefs.Close();
}

}  // namespace
}  // namespace Orvane::App
