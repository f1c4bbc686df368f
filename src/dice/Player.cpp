/*
 * Turns touches into aiming, throwing or turning the character. SetControl runs at each touch
 * start and adds the swipe and release listeners that fit what lies under the finger, so the later
 * events need no further choice. The die it picks stays in preparedDice for SwipeAim and Throw.
 * Both of these get their force from ThrowForce, which keeps the drawn line and the real throw in
 * step.
 */
#include "dice/Player.h"

#include <algorithm>

#include "core/Cam.h"
#include "dice/CharacterView.h"
#include "dice/CustomGravity.h"
#include "dice/Hand.h"
#include "dice/Inputs.h"
#include "dice/TrajectoryPreview.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"

namespace Orvane {

using Platform::PanGestureRecognizer;
using Platform::Vector3;

void Player::Awake() {
    NQBehaviour::Awake();
    character = gameObject()->GetComponentInChildren<Character>(true);
    if (GAME) GAME->onStateChange().Add(this, &Player::OnStateChange);
    // This listener stays until the player is destroyed, while the swipe and release listeners
    // change with each touch.
    Inputs::OnTouch.Add(this, &Player::SetControl);
}

void Player::OnDestroy() {
    NQBehaviour::OnDestroy();
    // The touch events outlive every scene.
    Inputs::OnTouch.Remove(this, &Player::SetControl);
    Unsubscribe();
}

// Takes off both swipe listeners, since nothing records which of them the last touch added.
void Player::Unsubscribe() {
    Inputs::OnSwipe.Remove(this, &Player::SwipeAim);
    Inputs::OnSwipe.Remove(this, &Player::SwipeRotate);
    Inputs::OnRelease.Remove(this, &Player::Throw);
}

void Player::OnStateChange(Game::States state) {
    // Home returns early and leaves isControlled as it was; the other states set it.
    if (state == Game::States::Home) {
        if (TrajectoryPreview* preview = TrajectoryPreview::Instance()) preview->HideLine();
        return;
    }
    isControlled = state == Game::States::Playing;
}

void Player::Update() {
    if (!GAME || GAME->state() != Game::States::Playing) return;
    if (!Platform::Input::GetKeyDown(Platform::KeyCode::G)) return;
    if (Hand* hand = character ? character->LeftHand() : nullptr) hand->AddDice(DiceFeedbackType::DEFAULT);
}

Dice* Player::HeldDiceUnder(const Platform::Vector2& screenPoint) const {
    const Platform::Camera* camera = CAM ? CAM->nqCamera.Get() : nullptr;
    if (camera == nullptr) return nullptr;
    const auto hit = Platform::Physics::Raycast(camera->ScreenPointToRay(screenPoint));
    // The tag is read from the collider's own object, but the Dice component may sit on a parent.
    if (!hit || hit->collider->gameObject()->tag() != "Dice") return nullptr;
    Dice* dice = hit->collider->gameObject()->GetComponentInParent<Dice>();
    // Only an inactive die counts as held, the same test by which OnAnEmptyHand takes a slot as
    // filled.
    return dice != nullptr && !dice->IsActive() ? dice : nullptr;
}

bool Player::OnAnEmptyHand(const Platform::Vector2& screenPoint) const {
    const Platform::Camera* camera = CAM ? CAM->nqCamera.Get() : nullptr;
    if (camera == nullptr || !character) return false;
    // On a screen 1344 pixels high the scale is 0.5, so the reach is 75 screen pixels.
    const float reach = EMPTY_SLOT_REACH * ScreenScale();
    for (const Hand* hand : {character->LeftHand(), character->RightHand()}) {
        if (hand == nullptr || hand->ReserveDice() == nullptr) continue;
        const Dice* held = hand->DiceHeld();
        if (held != nullptr && !held->IsActive()) continue;
        // The reserve die sits, hidden, where the hand shows its die.
        const Vector3 slot = camera->WorldToScreenPoint(hand->ReserveDice()->transform()->position());
        // A slot behind the camera has a z of zero or less, and its projected x and y would mean
        // nothing here.
        if (slot.z > 0 && (Platform::Vector2(slot.x, slot.y) - screenPoint).magnitude() < reach) return true;
    }
    return false;
}

void Player::SetControl(PanGestureRecognizer& pan) {
    // Comes before every return, so that a touch that is to do nothing doesn't inherit the
    // listeners of the one before.
    Unsubscribe();
    if (Dice* dice = HeldDiceUnder(pan.screenPosition())) {
        Inputs::OnSwipe.Add(this, &Player::SwipeAim);
        Inputs::OnRelease.Add(this, &Player::Throw);
        preparedDice = dice;
        return;
    }
    if (OnAnEmptyHand(pan.screenPosition())) return;
    Inputs::OnSwipe.Add(this, &Player::SwipeRotate);
}

float Player::ScreenScale() {
    return static_cast<float>(Platform::Screen::height()) / Platform::Screen::REFERENCE_HEIGHT;
}

Vector3 Player::ThrowForce(const PanGestureRecognizer& pan) {
    return ThrowForce((pan.screenPosition() - pan.startScreenPosition()) / ScreenScale());
}

// A drag of (100, 200) gives {300, 750, 600}. With no drag the force is {0, 500, 0}, so a plain
// tap on a held die still throws it, straight up.
Vector3 Player::ThrowForce(Platform::Vector2 drag) { return {3 * drag.x, 500 + 1.25f * drag.y, 3 * drag.y}; }

void Player::SwipeAim(PanGestureRecognizer& pan) {
    Dice* dice = preparedDice.Get();
    TrajectoryPreview* preview = TrajectoryPreview::Instance();
    if (dice == nullptr || preview == nullptr) return;
    const auto* gravity = dice->GetComponent<CustomGravity>();
    // The line follows a unit mass: a heavier die goes as far as that share of the force takes one.
    const auto* body = dice->GetComponent<Platform::Rigidbody>();
    // A missing body or a mass of zero counts as 1, which keeps the division below valid. With a
    // mass of 2, a force of {300, 750, 600} is drawn as {150, 375, 300}.
    const float mass = body != nullptr && body->mass() > 0 ? body->mass() : 1;
    preview->UpdateTrajectory(ThrowForce(pan) / mass,
                              gravity != nullptr ? gravity->Gravity() : CustomGravity::DEFAULT_GRAVITY,
                              dice->transform()->position());
}

// The hand is looked up from the die's parents at release; if the die is gone or has no Hand above
// it, the line is hidden and nothing is thrown.
void Player::Throw(PanGestureRecognizer& pan) {
    if (TrajectoryPreview* preview = TrajectoryPreview::Instance()) preview->HideLine();
    Dice* dice = preparedDice.Get();
    Hand* hand = dice != nullptr ? dice->gameObject()->GetComponentInParent<Hand>() : nullptr;
    if (hand != nullptr) hand->ThrowDicePreview(ThrowForce(pan));
}

void Player::SwipeRotate(PanGestureRecognizer& pan) {
    if (!isControlled || !character) return;
    const float scale = ScreenScale();
    const Platform::Vector2 move = pan.deltaPosition();
    Platform::Transform* turned = character->transform();
    Vector3 angles = turned->localEulerAngles();
    angles.x -= move.y / scale * ROTATE_SPEED;
    // The allowed pitch crosses the wrap at 0, so each side of 180 has its own limit. From 2, a
    // move of 50 reference pixels gives -3, which becomes 357 and is kept; from 350, a move of 100
    // gives 340, which is held at 345.
    if (angles.x < 0) angles.x += 360;
    angles.x = angles.x > 180 ? std::max(angles.x, MIN_PITCH) : std::min(angles.x, MAX_PITCH);
    angles.y += move.x / scale * ROTATE_SPEED;
    turned->SetLocalEulerAngles(angles);
    // At once, not at the end of the frame: a die thrown in this frame leaves the hand from its place on the screen.
    if (auto* view = character->gameObject()->GetComponentInChildren<CharacterView>()) view->KeepPlace();
}

}  // namespace Orvane
