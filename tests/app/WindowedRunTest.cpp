#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/prefs/Preferences.h"
#include "progression/ADataManager.h"
#include "progression/GameSaver.h"
#include "support/GameProcess.h"
#include "support/TemporaryDirectory.h"

namespace Orvane::App {
namespace {

// The game started in its window as a player starts it, here on SDL's offscreen driver (a display is claimed so
// that the game does not fall back to its headless run), its output read line by line.
class RunningWindow {
public:
    // On `display`, a real X display when given; else on the offscreen driver.
    explicit RunningWindow(const std::filesystem::path& dataDir, const std::string& display = "") {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return;
        _pid = fork();
        if (_pid == 0) {
            dup2(pipeEnds[1], STDOUT_FILENO);
            dup2(pipeEnds[1], STDERR_FILENO);
            close(pipeEnds[0]);
            close(pipeEnds[1]);
            if (display.empty()) {
                setenv("DISPLAY", ":orvane-test", 1);
                setenv("SDL_VIDEODRIVER", "offscreen", 1);
            } else {
                setenv("DISPLAY", display.c_str(), 1);
                unsetenv("SDL_VIDEODRIVER");
                // Mesa's software rasterizer draws with worker threads that can still be writing into a window's
                // image after it was destroyed from outside (a crash inside swrast_dri.so, seldom, under load):
                // drawing on the main thread leaves nothing to race with.
                setenv("LP_NUM_THREADS", "0", 1);
            }
            setenv("ALSOFT_DRIVERS", "null", 1);
            if (!Testing::GamePreload().empty()) setenv("LD_PRELOAD", Testing::GamePreload().c_str(), 1);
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
        return Finish();
    }
    // Reads what is left of the output and waits for the game to end; its exit code, or -1.
    int Finish() {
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

// A virtual X display of a phone-like 1080 x 1920 screen, for as long as the test runs; empty name without Xvfb.
class VirtualDisplay {
public:
    VirtualDisplay() {
        if (std::system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") != 0) return;
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return;
        _pid = fork();
        if (_pid == 0) {
            close(pipeEnds[0]);
            const std::string fd = std::to_string(pipeEnds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1080x1920x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipeEnds[1]);
        char number[32] = {};
        const ssize_t got = read(pipeEnds[0], number, sizeof number - 1);
        close(pipeEnds[0]);
        if (got > 0) name = ":" + std::string(number, number + std::strcspn(number, "\n"));
    }
    ~VirtualDisplay() {
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            waitpid(_pid, nullptr, 0);
        }
    }
    // Runs an xdotool command on this display; its output.
    std::string Tool(const std::string& arguments) const {
        const std::string command = "DISPLAY=" + name + " xdotool " + arguments + " 2>/dev/null";
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) return "";
        std::string output;
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
        pclose(pipe);
        return output;
    }

    std::string name;

private:
    pid_t _pid = -1;
};

struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
};

Geometry ReadGeometry(const VirtualDisplay& display, const std::string& window) {
    Geometry g;
    const std::string text = display.Tool("getwindowgeometry " + window);
    std::sscanf(text.c_str() + std::min(text.size(), text.find("Position:")), "Position: %d,%d", &g.x, &g.y);
    std::sscanf(text.c_str() + std::min(text.size(), text.find("Geometry:")), "Geometry: %dx%d", &g.width, &g.height);
    return g;
}

TEST(WindowedRunTest, OnARealDisplayResizesKeepThePortraitOnScreenAndAWindowDestroyedFromOutsideQuitsCleanly) {
    const VirtualDisplay display;
    if (display.name.empty()) GTEST_SKIP() << "Xvfb and xdotool are needed for a real X display";
    Testing::TemporaryDirectory data;
    {
        RunningWindow game(data.path(), display.name);
        ASSERT_TRUE(game.started());
        if (!game.WaitFor("window: opened")) GTEST_SKIP() << "no OpenGL 3.3 window on this display:\n" << game.log;
        const std::string window = display.Tool("search --sync --name \"Orvane Dice Arena\"").substr(0, 32);
        const std::string id = window.substr(0, window.find('\n'));
        ASSERT_FALSE(id.empty());
        struct Case {
            int width, height;
        };
        // Wider but as tall, and wide and low: the side dragged more decides, the other follows, within the screen.
        for (const Case c : {Case{1000, 1728}, Case{1000, 700}}) {
            SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
            display.Tool("windowsize " + id + " " + std::to_string(c.width) + " " + std::to_string(c.height));
            // The game answers the resize within a frame or two, by a new size and then a new place; a busy machine
            // may take a while longer, and a look between the two sees the new size at the old place.
            Geometry g;
            for (int wait = 0; wait < 50; ++wait) {
                usleep(100 * 1000);
                g = ReadGeometry(display, id);
                const bool answered = g.width != c.width || g.height != c.height;
                const bool portrait =
                    g.height > 0 && std::abs(static_cast<double>(g.width) / g.height - 1248.0 / 2688.0) < 0.01;
                const bool placed = g.x >= 0 && g.y >= 0 && g.x + g.width <= 1080 && g.y + g.height <= 1920;
                if (answered && portrait && placed) break;
            }
            ASSERT_GT(g.height, 0);
            EXPECT_NEAR(static_cast<double>(g.width) / g.height, 1248.0 / 2688.0, 0.01) << "portrait kept";
            EXPECT_GE(g.x, 0);
            EXPECT_GE(g.y, 0);
            EXPECT_LE(g.x + g.width, 1080) << "on the screen";
            EXPECT_LE(g.y + g.height, 1920) << "on the screen";
        }
        display.Tool("windowclose " + id);
        EXPECT_EQ(game.Finish(), 0) << game.log;
        EXPECT_EQ(game.log.find("X Error"), std::string::npos) << game.log;
    }
    Platform::Preferences& prefs = Platform::Preferences::Shared();
    ASSERT_TRUE(prefs.Open(data.path()));
    EXPECT_FALSE(ADataManager::GetString(GameSaver::fileKey).empty()) << "the save document";
    EXPECT_GT(prefs.GetInt("window.width", 0), 0) << "the window's size, for the next run";
    prefs.Close();
}

}  // namespace
}  // namespace Orvane::App
