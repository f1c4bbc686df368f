#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace Orvane::Testing {

struct GameRun {
    int exitCode;        // -1 when the game could not be started or did not exit by itself
    std::string output;  // what it printed on standard output (and standard error, when asked for)
};

enum class GameStderr { Drop, Capture };

// What a game started by a test preloads: in sanitizer builds, what keeps its GL drivers loaded to the end, as the
// test program does (tools/asan); else nothing.
inline std::string GamePreload() {
#ifdef ORVANE_GAME_PRELOAD
    return ORVANE_GAME_PRELOAD;
#else
    return {};
#endif
}

// Runs `program` (a copy of the game) with `arguments` and waits for it to end. `environment` goes before the command
// as the shell reads it ("SDL_VIDEODRIVER=dummy", "env -u DISPLAY").
inline GameRun RunProgram(const std::string& program, const std::string& arguments, const std::string& environment,
                          GameStderr errors) {
    const std::string preload = GamePreload().empty() ? "" : "LD_PRELOAD=" + GamePreload() + " ";
    const std::string command = preload + environment + " " + program + " " + arguments +
                                (errors == GameStderr::Capture ? " 2>&1" : " 2>/dev/null");
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return {-1, ""};
    std::string output;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) output += buffer.data();
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// Runs the built game.
inline GameRun RunGame(const std::string& arguments, const std::string& environment = "",
                       GameStderr errors = GameStderr::Drop) {
    return RunProgram(ORVANE_BINARY, arguments, environment, errors);
}

}  // namespace Orvane::Testing
