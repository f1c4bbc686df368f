#include "services/AnalyticsManager.h"

#include "services/NQManager.h"

namespace Orvane::GameShell {

void AnalyticsManager::Awake() {
    NQManager* root = Root();
    if (root == nullptr) return;
    root->SetAnalyticsManager(this);
    _firebase = Platform::EventLog::InDataDirectory(FILE_NAME);
}

void AnalyticsManager::LogEvent(const std::string& name, nlohmann::ordered_json parameters) {
    _firebase.Record(name, std::move(parameters));
}

void AnalyticsManager::OnGameStarted(int level) {
    _games.push_back({level, 0, "START"});
    _runningGame = _games.size() - 1;
    ++_nbStart;
}

void AnalyticsManager::OnGameFinished(bool win, float score) {
    if (!_runningGame) return;
    GameData& game = _games[*_runningGame];
    game.score = score;
    game.status = win ? "WIN" : "LOSE";
    --_nbStart;
    ++(win ? _nbWin : _nbLose);
    _runningGame.reset();
}

void AnalyticsManager::AddEvent(const std::string& key, int amount) { _events[key] += amount; }

}  // namespace Orvane::GameShell
