/*
 * Watches a running game from outside and turns broken rules into lines of text, each with its
 * game time. Check reads the log first, then, only while a game is being played, the hands and the
 * dice. Both keep small records from frame to frame that add up time, so Check has to run once per
 * frame: a skipped frame is time not counted, and a second call counts it twice. Leaving play
 * drops the records, while the noted lines stay.
 */
#include "app/PlayInvariants.h"

#include <algorithm>
#include <cstdio>

#include "core/Cam.h"
#include "core/Game.h"
#include "dice/Challenger.h"
#include "dice/Character.h"
#include "dice/Dice.h"
#include "dice/Player.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

namespace Orvane::App {

namespace {
bool IsPlaying() {
    const Game* game = NQBehaviour::GAME.Get();
    return game != nullptr && game->state() == Game::States::Playing;
}

// A point behind the camera can still project to coordinates inside the screen, so depth is tested
// too. Without a camera nothing counts as on the screen.
bool OnScreen(const Dice& dice) {
    const Platform::Camera* camera = NQBehaviour::CAM ? NQBehaviour::CAM->nqCamera.Get() : nullptr;
    if (camera == nullptr) return false;
    const Platform::Vector3 point = camera->WorldToScreenPoint(dice.transform()->position());
    return point.z > 0 && point.x >= 0 && point.y >= 0 && point.x <= static_cast<float>(Platform::Screen::width()) &&
           point.y <= static_cast<float>(Platform::Screen::height());
}

std::string Seconds(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", static_cast<double>(seconds));
    return text;
}
}  // namespace

void PlayInvariants::Note(const std::string& what) {
    _violations.push_back("at " + Seconds(Platform::Time::time()) + ": " + what);
}

void PlayInvariants::Check() {
    // Runs before the state test so that errors logged in the menus are noted as well.
    CheckLog();
    if (!IsPlaying()) {
        // Between games nothing is held to the game's rules, and the next game starts them afresh.
        _hands.clear();
        _thrown.clear();
        _strays.clear();
        return;
    }
    const float delta = Platform::Time::deltaTime();
    CheckHands(delta);
    CheckDice(delta);
}

void PlayInvariants::CheckHands(float delta) {
    const Player* player = NQBehaviour::PLAYER.Get();
    const Character* character = player != nullptr ? player->character.Get() : nullptr;
    const Challenger* opponent = Platform::Scene::Active()->FindObjectOfType<Challenger>();
    std::vector<Hand*> hands;
    for (const Dicer* dicer : {static_cast<const Dicer*>(character), static_cast<const Dicer*>(opponent)}) {
        // A beaten dicer's hands are put away.
        if (dicer == nullptr || !dicer->isAlive()) continue;
        for (Hand* hand : {dicer->LeftHand(), dicer->RightHand()})
            if (hand != nullptr) hands.push_back(hand);
    }
    // Watches whose hand is no longer listed go first, be it destroyed or put away with a beaten
    // dicer. A hand that comes back later starts with a fresh count.
    _hands.erase(std::remove_if(_hands.begin(), _hands.end(),
                                [&](const HandWatch& watch) {
                                    return std::find(hands.begin(), hands.end(), watch.hand.Get()) == hands.end();
                                }),
                 _hands.end());
    for (Hand* hand : hands) {
        auto watch = std::find_if(_hands.begin(), _hands.end(), [&](const HandWatch& w) { return w.hand == hand; });
        if (watch == _hands.end()) watch = _hands.insert(_hands.end(), HandWatch{hand});
        CheckHand(*watch, character != nullptr && hand->gameObject()->GetComponentInParent<Character>() == character, delta);
    }
}

void PlayInvariants::CheckHand(HandWatch& watch, bool ours, float delta) {
    const Hand& hand = *watch.hand;
    const Dice* held = hand.DiceHeld();
    // An inactive die is one still in the hand; once active it has been thrown, and the hand
    // counts as empty even if it still refers to it.
    if (held != nullptr && !held->IsActive()) {
        if (ours && !OnScreen(*held) && !watch.reported) {
            Note(hand.gameObject()->name() + " holds its die off the screen");
            watch.reported = true;
        }
        watch.emptyFor = 0;
        return;
    }
    watch.emptyFor += delta;
    // The flag is shared with the off-screen rule and is not reset when a die returns, so one
    // watch gives one line at most.
    if (watch.emptyFor > FETCH_LIMIT && !watch.reported) {
        Note(hand.gameObject()->name() + " of " + hand.transform()->parent()->gameObject()->name() +
             " has had no die for " + Seconds(watch.emptyFor));
        watch.reported = true;
    }
}

void PlayInvariants::CheckDice(float delta) {
    // Ages grow before new dice are added, so a die counts from 0 in the frame it is first seen
    // active.
    for (ThrownWatch& watch : _thrown) watch.age += delta;
    _thrown.erase(std::remove_if(_thrown.begin(), _thrown.end(), [](const ThrownWatch& w) { return !w.dice; }),
                  _thrown.end());
    for (Dice* dice : Platform::Scene::Active()->FindObjectsOfType<Dice>()) {
        // Dice shown as pictures (the menus' models) take no part in play.
        if (!dice->enabled()) continue;
        if (!dice->IsActive()) {
            // Strays are remembered so that a die lying loose for many frames is noted once, not
            // every frame.
            const bool noted = std::find(_strays.begin(), _strays.end(), dice) != _strays.end();
            if (dice->gameObject()->GetComponentInParent<Hand>() == nullptr && !noted) {
                Note(dice->gameObject()->name() + " is neither held in a hand nor thrown");
                _strays.emplace_back(dice);
            }
            continue;
        }
        auto watch = std::find_if(_thrown.begin(), _thrown.end(), [&](const ThrownWatch& w) { return w.dice == dice; });
        if (watch == _thrown.end()) watch = _thrown.insert(_thrown.end(), ThrownWatch{dice});
        if (watch->age > THROWN_DIE_LIMIT && !watch->reported) {
            Note(dice->gameObject()->name() + " was thrown " + Seconds(watch->age) + " ago and is still there");
            watch->reported = true;
        }
    }
}

void PlayInvariants::CheckLog() {
    const std::vector<Platform::LogRecord>& records = _log.Records();
    for (; _logSeen < records.size(); ++_logSeen)
        if (records[_logSeen].level == Platform::LogLevel::Error)
            Note("error logged [" + records[_logSeen].category + "] " + records[_logSeen].message);
    // The records are only needed until they have been looked at.
    if (records.size() > 4096) {
        // Both are reset together: with the list emptied and the index left at 5000, the next 5000
        // records would be passed over.
        _log.Clear();
        _logSeen = 0;
    }
}

}  // namespace Orvane::App
