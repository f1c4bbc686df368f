/*
 * Plays by queueing pointer events, one step of a gesture per frame. Update is a small state
 * machine: it waits, starts a throw or a turn through Press, then sends the stored path point by
 * point and lifts. Throw targets are chosen in world space and then turned into a drag on the
 * screen, either through a predicted flight or by pointing straight at the target. The random
 * draws come from a shared generator, so adding, dropping or reordering one changes a seeded run
 * from there on.
 */
#include "app/PlayerBot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/ThrowAim.h"
#include "arena/ZoneBonus.h"
#include "arena/ZoneBonus_Evolve.h"
#include "combat/AMonster.h"
#include "core/Cam.h"
#include "core/Game.h"
#include "dice/Challenger.h"
#include "dice/Character.h"
#include "dice/Dice.h"
#include "dice/Hand.h"
#include "dice/Player.h"
#include "platform/base/Random.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

namespace Orvane::App {

using Platform::Input;
using Platform::PointerPhase;
using Platform::Random;
using Platform::Vector2;
using Platform::Vector3;

namespace {
Character* PlayerCharacter() {
    Player* player = NQBehaviour::PLAYER.Get();
    return player != nullptr ? player->character.Get() : nullptr;
}

Platform::Camera* GameCamera() { return NQBehaviour::CAM ? NQBehaviour::CAM->nqCamera.Get() : nullptr; }

bool OnScreen(const Vector3& point) {
    return point.z > 0 && point.x >= PlayerBot::SCREEN_MARGIN &&
           point.x <= static_cast<float>(Platform::Screen::width()) - PlayerBot::SCREEN_MARGIN &&
           point.y >= PlayerBot::SCREEN_MARGIN &&
           point.y <= static_cast<float>(Platform::Screen::height()) - PlayerBot::SCREEN_MARGIN;
}

// Of the live monsters of one side (the player's or the other), the one for which `score` is lowest.
template <class Score>
const AMonster* PickMonster(const Character& player, bool ours, Score score) {
    const AMonster* best = nullptr;
    // Starting from infinity lets the first monster with a finite score win; a tie keeps the
    // earlier one, and with no match the result is null.
    float bestScore = std::numeric_limits<float>::infinity();
    for (const AMonster* monster : Platform::Scene::Active()->FindObjectsOfType<AMonster>()) {
        if (!monster->isAlive() || (monster->Owner() == &player) != ours) continue;
        const float value = score(monster->transform()->position());
        if (value < bestScore) {
            bestScore = value;
            best = monster;
        }
    }
    return best;
}

}  // namespace

void PlayerBot::Update() {
    Game* game = NQBehaviour::GAME.Get();
    if (game == nullptr || game->state() != Game::States::Playing) {
        // A finger left down would keep the pan busy into the next game.
        if (_pressed) Lift();
        // A game's first gesture comes a moment after it starts.
        _wait = THINK_MIN;
        return;
    }
    if (_pressed) {
        // The lift comes a frame after the last move: a drag of 5 frames is a press, five moves on
        // the next five frames, and the lift on the sixth.
        if (_path.empty()) {
            Lift();
            Rest();
            return;
        }
        _finger = _path.front();
        _path.erase(_path.begin());
        Input::QueuePointer(PointerPhase::Move, _finger);
        return;
    }
    _wait -= Platform::Time::deltaTime();
    if (_wait > 0) return;
    // Drawn again each frame while no throw can begin, so with a chance of 0.12 a turn then comes
    // after about eight frames on average.
    if (Random::Value() < TURN_CHANCE) {
        BeginTurn();
        return;
    }
    // Nothing to throw yet: look again next frame.
    if (!BeginThrow()) _wait = 0;
}

void PlayerBot::Rest() { _wait = Random::Range(THINK_MIN, THINK_MAX); }

void PlayerBot::Press(Vector2 from, Vector2 to) {
    _pressed = true;
    _finger = from;
    Input::QueuePointer(PointerPhase::Down, from);
    const int frames = Random::Range(DRAG_FRAMES_MIN, DRAG_FRAMES_MAX + 1);
    _path.clear();
    // Counting from 1 skips the point already pressed, and the last step has t = 1, so the path
    // ends at the goal; 5 frames give t = 0.2, 0.4, 0.6, 0.8 and 1.
    for (int i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        _path.push_back(from + (to - from) * t);
    }
}

// Lifts where the finger last was and drops the rest of the path, so it also serves to cut a drag
// short when play ends.
void PlayerBot::Lift() {
    Input::QueuePointer(PointerPhase::Up, _finger);
    _pressed = false;
    _path.clear();
}

bool PlayerBot::BeginThrow() {
    Character* character = PlayerCharacter();
    Platform::Camera* camera = GameCamera();
    if (character == nullptr || camera == nullptr) return false;
    std::vector<Hand*> ready;
    for (Hand* hand : {character->LeftHand(), character->RightHand()}) {
        const Dice* held = hand != nullptr ? hand->DiceHeld() : nullptr;
        // An active die is already on its way, and one off the screen cannot be pressed, so in
        // either case the hand is not ready.
        if (held != nullptr && !held->IsActive() && OnScreen(camera->WorldToScreenPoint(held->transform()->position())))
            ready.push_back(hand);
    }
    if (ready.empty()) return false;
    const Hand& hand = *ready[static_cast<size_t>(Random::Range(0, static_cast<int>(ready.size())))];
    if (_profile == Profile::Novice) {
        const Vector3 screen = camera->WorldToScreenPoint(hand.DiceHeld()->transform()->position());
        const Vector2 start(screen.x, screen.y);
        Vector2 drag;
        if (!NoviceDrag(start, drag)) return false;
        Press(start, start + drag);
        ++_throwsAttempted;
        return true;
    }
    Vector3 target;
    if (!ChooseTarget(hand, target)) return false;
    // The error is drawn per axis, so a corner of the square lies up to about 1.7 m from the
    // target.
    target += Vector3(Random::Range(-AIM_ERROR, AIM_ERROR), 0, Random::Range(-AIM_ERROR, AIM_ERROR));

    const Dice& dice = *hand.DiceHeld();
    const Vector3 screen = camera->WorldToScreenPoint(dice.transform()->position());
    const Vector2 start(screen.x, screen.y);
    const float width = static_cast<float>(Platform::Screen::width());
    const float height = static_cast<float>(Platform::Screen::height());
    // Room for the drag: sideways the shorter of the two sides, so it holds for either direction,
    // and upward only. On a 1080 by 1920 screen with the die at (300, 400) this gives 276 by 1496
    // pixels; a die too near an edge gives 0, not a negative.
    const Vector2 room(std::max(0.0f, std::min(start.x, width - start.x) - SCREEN_MARGIN),
                       std::max(0.0f, height - SCREEN_MARGIN - start.y));
    Press(start, start + DragToLandOn(FlightOf(dice, *camera), target, room));
    ++_throwsAttempted;
    return true;
}

bool PlayerBot::ChooseTarget(const Hand& hand, Vector3& target) const {
    const Character* character = PlayerCharacter();
    if (character == nullptr) return false;
    const Vector3 home = character->transform()->position();
    const Challenger* opponent = Platform::Scene::Active()->FindObjectOfType<Challenger>();
    // Without an opponent a point 20 units ahead takes its place, so that our foremost monster can
    // still be chosen.
    const Vector3 front = opponent != nullptr ? opponent->transform()->position() : home + Vector3::forward() * 20;
    // Zones first: on an arena without any the throws go as they always have.
    if (ChooseZone(hand, target) && Random::Value() < ZONE_CHANCE) return true;
    // A buff die goes where our monster nearest the opponent is; every other throw goes at an enemy: now the enemy
    // monster nearest to us, now the opponent itself.
    if (&hand == character->RightHand()) {
        if (const AMonster* ours = PickMonster(*character, true,
                                               [&](const Vector3& p) { return Vector3::Distance(p, front); })) {
            target = ours->transform()->position();
            return true;
        }
    }
    const AMonster* threat =
        PickMonster(*character, false, [&](const Vector3& p) { return Vector3::Distance(p, home); });
    if (threat != nullptr && Random::Value() < 0.5f) {
        target = threat->transform()->position();
        return true;
    }
    // With no living opponent an enemy monster is the only target left, whatever the draw gave;
    // with neither, the throw is called off.
    if (opponent == nullptr || !opponent->isAlive()) {
        if (threat == nullptr) return false;
        target = threat->transform()->position();
        return true;
    }
    // For an opponent 20 m away the throw comes down 9 to 14 m from us.
    target = Vector3::LerpUnclamped(home, front, Random::Range(APPROACH_MIN, APPROACH_MAX));
    return true;
}

bool PlayerBot::ChooseZone(const Hand& hand, Vector3& target) const {
    const Character* character = PlayerCharacter();
    if (character == nullptr) return false;
    const Vector3 home = character->transform()->position();
    const bool monsterDie = &hand == character->LeftHand();
    float nearest = std::numeric_limits<float>::infinity();
    for (const ZoneBonus* zone : Platform::Scene::Active()->FindObjectsOfType<ZoneBonus>()) {
        // Zones about to be destroyed are passed over, and evolve zones count for the left hand's
        // die only.
        if (zone->IsDestroyRequested() || (!monsterDie && dynamic_cast<const ZoneBonus_Evolve*>(zone) != nullptr))
            continue;
        const Vector3 at = zone->transform()->position();
        const float distance = Vector3::Distance(at, home);
        if (distance < nearest) {
            nearest = distance;
            target = Vector3(at.x, 0, at.z);
        }
    }
    return nearest < std::numeric_limits<float>::infinity();
}

bool PlayerBot::NoviceDrag(Vector2 start, Vector2& drag) const {
    const Character* character = PlayerCharacter();
    const Platform::Camera* camera = GameCamera();
    if (character == nullptr || camera == nullptr) return false;
    const Vector3 home = character->transform()->position();
    const Challenger* opponent = Platform::Scene::Active()->FindObjectOfType<Challenger>();
    const AMonster* threat =
        PickMonster(*character, false, [&](const Vector3& p) { return Vector3::Distance(p, home); });
    const bool opponentThere = opponent != nullptr && opponent->isAlive();
    Vector3 target;
    if (threat != nullptr && (!opponentThere || Random::Value() < 0.5f)) target = threat->transform()->position();
    else if (opponentThere) target = opponent->transform()->position();
    else return false;
    const Vector3 screen = camera->WorldToScreenPoint(target);
    // A target behind the camera projects to a mirrored point, so its direction would be wrong.
    if (screen.z <= 0) return false;
    const Vector2 toTarget = Vector2(screen.x, screen.y) - start;
    const float length = toTarget.magnitude() * (1 + Random::Range(-NOVICE_LENGTH_ERROR, NOVICE_LENGTH_ERROR));
    const float angle = std::atan2(toTarget.y, toTarget.x) +
                        Random::Range(-NOVICE_ANGLE_ERROR, NOVICE_ANGLE_ERROR) * Platform::Mathf::Deg2Rad;
    drag = Vector2(std::cos(angle), std::sin(angle)) * length;
    // The finger stays on the screen.
    const float width = static_cast<float>(Platform::Screen::width());
    const float height = static_cast<float>(Platform::Screen::height());
    const Vector2 end(std::clamp(start.x + drag.x, SCREEN_MARGIN, width - SCREEN_MARGIN),
                      std::clamp(start.y + drag.y, SCREEN_MARGIN, height - SCREEN_MARGIN));
    // Clamping the end can shorten the drag and bend its direction. On a 1080 wide screen, a start
    // at x = 540 with a drag of 700 ends at 1056 instead of 1240, leaving 516.
    drag = end - start;
    return true;
}

void PlayerBot::BeginTurn() {
    const Character* character = PlayerCharacter();
    if (character == nullptr) return;
    const float yaw = character->transform()->localEulerAngles().y;
    // The goal is an absolute yaw, not an added amount, so turns do not pile up past the limit.
    // From a yaw of 356, which is -4, to a goal of 5 the shortest way is 9 degrees.
    const float turn = Platform::Mathf::DeltaAngle(yaw, Random::Range(-MAX_YAW, MAX_YAW));
    // The inverse of the rotate gesture: degrees per pixel, measured on the reference screen height.
    const float scale = static_cast<float>(Platform::Screen::height()) / Platform::Screen::REFERENCE_HEIGHT;
    const float pixels = turn / Player::ROTATE_SPEED * scale;
    const float width = static_cast<float>(Platform::Screen::width());
    const float height = static_cast<float>(Platform::Screen::height());
    // High on the screen, over the arena, far from the held dice.
    const float y = Random::Range(0.55f, 0.8f) * height;
    // The drag is centred: on a 1080 wide screen 400 pixels run from 340 to 740. A drag too long
    // for the screen is cut at the margins, and the turn comes out smaller.
    const float from = std::clamp(width / 2 - pixels / 2, SCREEN_MARGIN, width - SCREEN_MARGIN);
    const float to = std::clamp(from + pixels, SCREEN_MARGIN, width - SCREEN_MARGIN);
    Press({from, y}, {to, y});
    ++_turnsAttempted;
}

}  // namespace Orvane::App
