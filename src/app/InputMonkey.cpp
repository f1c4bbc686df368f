#include "app/InputMonkey.h"

#include <algorithm>
#include <cmath>

#include "core/Cam.h"
#include "core/Game.h"
#include "dice/Character.h"
#include "dice/Dice.h"
#include "dice/Hand.h"
#include "dice/Player.h"
#include "menus/MenuHome.h"
#include "menus/MenuLose.h"
#include "menus/MenuWin.h"
#include "platform/base/Random.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace Orvane::App {

using Platform::PointerPhase;
using Platform::Random;
using Platform::Vector2;

namespace {
constexpr float LONGEST_DRAG = 4000;  // past the far edge of any screen, in screen pixels
constexpr float OUTSIDE = 300;        // how far beyond the edges a finger may wander

float Width() { return static_cast<float>(Platform::Screen::width()); }
float Height() { return static_cast<float>(Platform::Screen::height()); }

Vector2 Anywhere() { return {Random::Range(0.0f, Width()), Random::Range(0.0f, Height())}; }

Vector2 MaybeOutside(Vector2 point) {
    if (Random::Value() < 0.3f) {
        point.x = Random::Range(-OUTSIDE, Width() + OUTSIDE);
        point.y = Random::Value() < 0.5f ? Random::Range(-OUTSIDE, 0.0f) : Random::Range(Height(), Height() + OUTSIDE);
    }
    return point;
}

bool IsPlaying() {
    const Game* game = NQBehaviour::GAME.Get();
    return game != nullptr && game->state() == Game::States::Playing;
}

// Where a hand's die shows on screen, held or not: the reserve die sits exactly there.
bool SlotOnScreen(const Hand& hand, Vector2& point) {
    const Dice* reserve = hand.ReserveDice();
    const Platform::Camera* camera = NQBehaviour::CAM ? NQBehaviour::CAM->nqCamera.Get() : nullptr;
    if (reserve == nullptr || camera == nullptr) return false;
    const Platform::Vector3 screen = camera->WorldToScreenPoint(reserve->transform()->position());
    point = {screen.x, screen.y};
    return screen.z > 0;
}

Hand* AnyPlayerHand() {
    const Player* player = NQBehaviour::PLAYER.Get();
    const Character* character = player != nullptr ? player->character.Get() : nullptr;
    if (character == nullptr) return nullptr;
    return Random::Value() < 0.5f ? character->LeftHand() : character->RightHand();
}

// The button of the current screen that leads on: play at Home, next after a win, retry after a loss.
const Platform::Button* PrimaryButton() {
    const Game* game = NQBehaviour::GAME.Get();
    if (game == nullptr) return nullptr;
    switch (game->state()) {
        case Game::States::Home: return game->menuHome ? game->menuHome->bPlay.Get() : nullptr;
        case Game::States::Win: return game->menuWin ? game->menuWin->bNext.Get() : nullptr;
        case Game::States::Lose: return game->menuLose ? game->menuLose->bRetry.Get() : nullptr;
        default: return nullptr;
    }
}
}  // namespace

void InputMonkey::Update() {
    if (_frames.empty()) Plan();
    if (_frames.empty()) return;
    for (const PointerEvent& event : _frames.front()) Platform::Input::QueuePointer(event.phase, event.at);
    _frames.pop_front();
}

void InputMonkey::Wait(float seconds) {
    const int frames = std::max(0, static_cast<int>(seconds * 60));
    for (int i = 0; i < frames; ++i) _frames.emplace_back();
}

void InputMonkey::PlanDragFrom(Vector2 from, Vector2 to) {
    ++_gestures;
    _frames.push_back({{PointerPhase::Down, from}});
    // From a tap (no move at all) to a slow drag of half a second.
    const int moves = Random::Value() < 0.2f ? 0 : Random::Range(1, 31);
    for (int i = 1; i <= moves; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        _frames.push_back({{PointerPhase::Move, from + (to - from) * t}});
    }
    _frames.push_back({{PointerPhase::Up, to}});
}

void InputMonkey::PlanThrow() {
    Hand* hand = AnyPlayerHand();
    Vector2 from;
    if (hand == nullptr || !SlotOnScreen(*hand, from)) {
        PlanAnywhere();
        return;
    }
    // Mostly up the screen, with any length from a twitch to beyond the screen's edge.
    const float angle = Random::Range(-70.0f, 70.0f) * 3.14159265f / 180;
    const float length = std::exp(Random::Range(std::log(2.0f), std::log(LONGEST_DRAG)));
    PlanDragFrom(from, from + Vector2(std::sin(angle), std::cos(angle)) * length);
}

void InputMonkey::PlanAnywhere() { PlanDragFrom(Anywhere(), MaybeOutside(Anywhere())); }

bool InputMonkey::PlanButton(bool primaryFirst) {
    const Platform::Button* chosen = primaryFirst ? PrimaryButton() : nullptr;
    if (chosen == nullptr || !chosen->isActiveAndEnabled()) {
        std::vector<const Platform::Button*> shown;
        for (const Platform::Button* button : Platform::Scene::Active()->FindObjectsOfType<Platform::Button>())
            if (button->isActiveAndEnabled()) shown.push_back(button);
        if (shown.empty()) return false;
        chosen = shown[static_cast<size_t>(Random::Range(0, static_cast<int>(shown.size())))];
    }
    const auto* rect = chosen->gameObject()->GetComponent<Platform::RectTransform>();
    if (rect == nullptr) return false;
    const Vector2 at = rect->screenCenter();
    ++_gestures;
    _frames.push_back({{PointerPhase::Down, at}});
    _frames.push_back({{PointerPhase::Up, at}});
    return true;
}

void InputMonkey::PlanWhilePlaying() {
    const float roll = Random::Value();
    if (roll < 0.3f) {
        PlanThrow();
    } else if (roll < 0.4f) {
        // From a slot, whether or not its die is back yet.
        Vector2 from;
        Hand* hand = AnyPlayerHand();
        if (hand != nullptr && SlotOnScreen(*hand, from)) PlanDragFrom(from, MaybeOutside(Anywhere()));
        else PlanAnywhere();
    } else if (roll < 0.55f) {
        // A throw and, at once or a few frames later, a turn over the arena.
        PlanThrow();
        Wait(Random::Range(0.0f, 0.2f));
        PlanDragFrom(Anywhere(), Anywhere());
    } else if (roll < 0.7f) {
        PlanAnywhere();
    } else if (roll < 0.8f) {
        const Vector2 at = Anywhere();
        PlanDragFrom(at, at);
    } else if (roll < 0.9f) {
        // Two gestures with no pause between them.
        PlanThrow();
        PlanThrow();
    } else if (roll < 0.91f) {
        PlanButton(false);
    } else {
        Wait(Random::Range(0.2f, 1.5f));
    }
}

void InputMonkey::Plan() {
    if (IsPlaying()) {
        PlanWhilePlaying();
        return;
    }
    // Menus: mostly a button, soon after it shows (often while it still animates in), now and then a stray gesture.
    Wait(Random::Range(0.0f, 0.5f));
    if (Random::Value() < 0.75f && PlanButton(Random::Value() < 0.6f)) return;
    PlanAnywhere();
}

}  // namespace Orvane::App
