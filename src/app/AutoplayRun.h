#pragma once

#include <string>

#include "app/Autoplay.h"
#include "app/CommandLine.h"

namespace Orvane::App {

// What a run of games came to.
struct AutoplaySummary {
    int games = 0;
    int wins = 0;
    int losses = 0;
    int timeouts = 0;
    double seconds = 0;  // game time of all the games

    void Add(const AutoplayGame& game);
};

// The JSON line of one game: {"game", "level", "map", "result", "seconds", "diceThrown", "monstersSummoned"}.
std::string GameLine(const AutoplayGame& game);
// The summary line: {"games", "wins", "losses", "timeouts", "seconds", "wallSeconds"}.
std::string SummaryLine(const AutoplaySummary& summary, double wallSeconds);

// --headless --autoplay: seeds the game's randomness, plays --games games with the bot on --data-dir, prints one
// line per game and a summary line. Returns 0 when every game ended and its progress was saved, 1 when one hit the
// time cap, the progress could not be saved or the run could not go on.
int RunAutoplay(const Options& options);

}  // namespace Orvane::App
