#pragma once

#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace Orvane {
class Dice;
class Hand;
}  // namespace Orvane

namespace Orvane::App {

// A player that plays with one finger, the way a person does: it only moves a pointer over the screen. While a game
// is being played it waits a moment, then presses on a die held in one of the player's hands, drags over a few
// frames so that the throw lands on an enemy or, now and then, on a bonus zone (with some aim error) and lifts; now and then it drags over the arena
// instead to turn the character a little. What its gestures do is entirely the player controls' business.
// Randomness comes from the game's shared generator, so a seeded run plays the same game again.
//
// Two profiles: the expert predicts each throw's flight from the physics and aims it at a chosen spot; the novice
// plays as a newcomer does, dragging straight from the die toward the opponent or an enemy monster, as far on the
// screen as the target looks, with a person's error in length and direction and no idea of the physics.
class PlayerBot : public Platform::Component {
public:
    enum class Profile { Expert, Novice };

    static constexpr float THINK_MIN = 0.3f;  // seconds between gestures
    static constexpr float THINK_MAX = 1.2f;
    static constexpr int DRAG_FRAMES_MIN = 5;
    static constexpr int DRAG_FRAMES_MAX = 12;
    static constexpr float TURN_CHANCE = 0.12f;
    // The character (and the view with it) stays turned within this many degrees, so the arena stays in sight.
    static constexpr float MAX_YAW = 8;
    // How far off the target (metres, each way on the ground) the bot's throws may land.
    static constexpr float AIM_ERROR = 1.2f;
    // A throw at the opponent comes down this fraction of the way there: the die rolls on (a long roll would take
    // it off the far end of the arena), and what it summons walks the rest.
    static constexpr float APPROACH_MIN = 0.45f;
    static constexpr float APPROACH_MAX = 0.7f;
    // How often a throw goes at a bonus zone when one is on the arena.
    static constexpr float ZONE_CHANCE = 0.3f;
    // A finger stays this far (pixels) inside the screen's edges.
    static constexpr float SCREEN_MARGIN = 24;
    // The novice's error: the drag's length off by up to this share, its direction by up to this many degrees.
    static constexpr float NOVICE_LENGTH_ERROR = 0.2f;
    static constexpr float NOVICE_ANGLE_ERROR = 10;

    Profile profile() const { return _profile; }
    void SetProfile(Profile profile) { _profile = profile; }

    // Gestures begun: presses on a held die and presses elsewhere.
    int throwsAttempted() const { return _throwsAttempted; }
    int turnsAttempted() const { return _turnsAttempted; }
    // A finger is down.
    bool pressing() const { return _pressed; }

protected:
    void Update() override;

private:
    bool BeginThrow();
    void BeginTurn();
    // Presses at `from` and queues the moves to `to` over a random number of frames.
    void Press(Platform::Vector2 from, Platform::Vector2 to);
    void Lift();
    void Rest();
    // Where the die from `hand` should land; false when there is nothing to aim at.
    bool ChooseTarget(const Hand& hand, Platform::Vector3& target) const;
    // The nearest bonus zone a die from `hand` can use: an evolve zone only reacts to a monster summoned on it.
    bool ChooseZone(const Hand& hand, Platform::Vector3& target) const;
    // The novice's drag from the die at `start` toward the opponent or an enemy; false with nothing to aim at.
    bool NoviceDrag(Platform::Vector2 start, Platform::Vector2& drag) const;

    Profile _profile = Profile::Expert;
    bool _pressed = false;
    std::vector<Platform::Vector2> _path;  // the moves still to make, one a frame
    Platform::Vector2 _finger;
    float _wait = 0;
    int _throwsAttempted = 0;
    int _turnsAttempted = 0;
};

}  // namespace Orvane::App
