/*
 * Carries a die from its throw to its result. A throw makes the body dynamic, pushes and spins it,
 * and clears _hasLanded; a collision sets that flag again and may hurt the other side. Update
 * waits until the die has landed and stayed slow for STATIC_TIME, then Resolve picks the highest
 * face and passes it to OnSummon, which here shrinks the die away. A die that drops below
 * FALL_LIMIT goes without a result. Faces can be painted from a data asset, a list of sprites or
 * another die, and _data decides whether Start paints them again.
 */
#include "dice/Dice.h"

#include <algorithm>
#include <string>

#include "arena/Rotate.h"
#include "combat/Monster.h"
#include "core/Cam.h"
#include "core/Game.h"
#include "dice/Character.h"
#include "dice/CustomGravity.h"
#include "dice/DiceDataAsset.h"
#include "dice/Dicer.h"
#include "dice/EvolveDice.h"
#include "dice/Face.h"
#include "dice/Player.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "services/SoundManager.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweens.h"

namespace Orvane {

using Platform::Quaternion;
using Platform::Transform;
using Platform::Vector3;

namespace {
// A shorter vector has no dependable direction, so Throw gives no push rather than normalize it.
constexpr float MIN_THROW_DIRECTION = 0.00001f;
// An impulse of exactly this size still does no damage; it has to be exceeded.
constexpr float HARD_HIT_IMPULSE = 1.0f;
// A stack of two dice lands as one knock.
constexpr float LAND_SOUND_SPACING = 0.08f;
constexpr float HELD_BODY_SCALE = 0.7f;
constexpr float ICON_RISE = 3.0f;
constexpr float ICON_TIME = 2.0f;
constexpr float ICON_TURN_TIME = 0.5f;

Transform* CameraTransform() {
    Cam* cam = NQBehaviour::CAM.Get();
    return cam != nullptr && cam->nqCamera ? cam->nqCamera->transform() : nullptr;
}

Dicer* PlayerCharacter() {
    Player* player = NQBehaviour::PLAYER.Get();
    return player != nullptr ? player->character.Get() : nullptr;
}
}  // namespace

// The settle timer and the landing and summoning flags are left out on purpose of this list: a
// copy must not share a pending timer, whose callback would resolve the original die.
Dice::Dice(const Dice& other)
    : NQBehaviour(other),
      OnThrow(other.OnThrow),
      _currentThresholdSpeed(other._currentThresholdSpeed),
      _owner(other._owner),
      _faces(other._faces),
      _data(other._data),
      _rendererDiceEdges(other._rendererDiceEdges),
      _rb(other._rb),
      _hasBeenSummon(other._hasBeenSummon),
      _isActive(other._isActive),
      _damage(other._damage) {}

void Dice::SetRendererDiceEdges(Platform::MeshRenderer* renderer) { _rendererDiceEdges = renderer; }

Platform::MeshRenderer* Dice::RendererDiceEdges() const { return _rendererDiceEdges.Get(); }

void Dice::Awake() {
    NQBehaviour::Awake();
    _rb = GetComponent<Platform::Rigidbody>();
}

void Dice::Start() {
    if (_data) SetDiceData(_data.Get());
    Dicer* character = PlayerCharacter();
    // The owner is looked at once, here, so the doubling applies to a die that already belongs to
    // the player's character when it starts.
    if (character != nullptr && _owner == character) _damage *= 2;
    if (transform()->childCount() > 0) {
        Transform* body = transform()->GetChild(0);
        body->SetLocalScale(body->localScale() * HELD_BODY_SCALE);
    }
}

void Dice::OnDestroy() {
    NQBehaviour::OnDestroy();
    // Scale tweens may still be running on the transform and must not outlive it.
    Platform::Tweens::Kill(transform());
}

void Dice::SetOwner(Dicer* dicer) {
    _owner = dicer;
    // Thrown, it flies through its own side's figures rather than knocking into them.
    if (_rb) _rb->SetPassThroughGroup(Dicer::PassThroughGroupOf(dicer));
    if (dicer != nullptr && dicer->IsEvolved()) {
        Platform::Log::Info("dice", gameObject()->name());
        Evolve();
    }
}

void Dice::SetDiceData(DiceDataAsset* data) {
    if (data != nullptr) PaintFaces(data->GetArraySprites());
    // Null data clears the reference but leaves the painted faces as they are.
    _data = data;
}

void Dice::UpdateFaces(const std::vector<Platform::Sprite*>& sprites) {
    // Faces painted from elsewhere no longer come from the data asset; keeping it would let every copy made from this
    // die repaint itself with the asset's faces when it starts, undoing the change.
    _data.Reset();
    PaintFaces(sprites);
}

void Dice::PaintFaces(const std::vector<Platform::Sprite*>& sprites) {
    if (sprites.size() < _faces.size()) {
        Platform::Log::Error("dice", gameObject()->name() + " has " + std::to_string(_faces.size()) +
                                         " faces but was given " + std::to_string(sprites.size()) + " sprites");
    }
    // Six faces given four sprites repaint faces 0 to 3, and the last two keep their old picture.
    // Extra sprites are ignored without a message.
    const size_t count = std::min(_faces.size(), sprites.size());
    for (size_t k = 0; k < count; ++k)
        if (_faces[k]) _faces[k]->SetSprite(sprites[k]);
}

void Dice::CopyDice(const Dice& other) {
    // The asset reference comes along so that Start repaints from the same source. The sprites are
    // copied as well, because a die painted through UpdateFaces has no asset to repeat them from.
    _data = other._data;
    const size_t count = std::min(_faces.size(), other._faces.size());
    for (size_t k = 0; k < count; ++k)
        if (_faces[k] && other._faces[k]) _faces[k]->SetSprite(other._faces[k]->GetSprite());
}

void Dice::SetDiceEdgeColor(const Platform::Color& color) {
    if (_rendererDiceEdges) _rendererDiceEdges->material()->color = color;
}

void Dice::Activate(bool value) {
    OnThrow.Raise();
    // The body becomes dynamic even when value is false; the flag only decides whether Update
    // watches the die and whether it knocks on landing.
    if (_rb) _rb->SetIsKinematic(false);
    _isActive = value;
}

void Dice::Throw(const Vector3& dir) {
    OnThrow.Raise();
    // This has to come before the push, since a kinematic body does not respond to forces.
    Activate(true);
    // A direction of (0, 0, 1) becomes (0, 1.5, 1), which normalizes to about (0, 0.83, 0.55):
    // even a level throw rises. A direction of (0, -1.5, 0) cancels the lift and gives no push.
    const Vector3 lifted = dir + Vector3(0, 1.5f, 0);
    const Vector3 direction = lifted.magnitude() > MIN_THROW_DIRECTION ? lifted.normalized() : Vector3::zero();
    const float strength = THROW_FORCE_MIN + Platform::Random::Range(0.0f, 1.0f) * (THROW_FORCE_MAX - THROW_FORCE_MIN);
    if (_rb) _rb->AddForce(direction * strength, Platform::ForceMode::Impulse);
    Launch();
}

void Dice::ThrowPreview(const Vector3& force) {
    Platform::Log::Info("dice", "Called ThrowPreview");
    OnThrow.Raise();
    Activate(true);
    const Transform* camera = CameraTransform();
    const Vector3 right = camera != nullptr ? camera->right() : Vector3::right();
    const Vector3 forward = camera != nullptr ? camera->forward() : Vector3::forward();
    // The sideways and forward parts follow the camera, while the height follows the world's up,
    // so a tilted camera does not tilt that part.
    if (_rb) _rb->AddForce(right * force.x + Vector3::up() * force.y + forward * force.z, Platform::ForceMode::Force);
    Launch();
}

void Dice::ThrowPreviewAB(const Vector3& force) {
    OnThrow.Raise();
    Activate(true);
    const Dicer* character = PlayerCharacter();
    // Here the whole vector is turned with the player's character, height included, unlike in
    // ThrowPreview.
    const Vector3 world = character != nullptr ? character->transform()->TransformDirection(force) : force;
    if (_rb) _rb->AddForce(world, Platform::ForceMode::Force);
    Launch();
}

void Dice::Launch() {
    // Until the next contact clears this up, a die that is momentarily slow in the air cannot
    // start settling.
    _hasLanded = false;
    GameShell::SoundManager::Effect("DiceThrow");
    const Vector3 torque(Platform::Random::Range(0.25f, 1.0f), Platform::Random::Range(0.25f, 1.0f),
                         Platform::Random::Range(0.25f, 1.0f));
    // A force applied once acts over one physics step; given as that step's impulse it takes effect now, while the
    // collider that gives the body its inertia is still on (DelayCollision switches it off next).
    if (_rb)
        _rb->AddTorque(torque * (THROW_ANGULAR_FORCE * Platform::Time::fixedDeltaTime()), Platform::ForceMode::Impulse);
    Platform::Tweens::Scale(transform(), transform()->localScale() * SCALE_MULTIPLIER_THROW_AB, SCALE_TIME)
        .SetEase(Platform::Ease::InOutQuad);
    DelayCollision();
}

void Dice::DelayCollision() {
    if (transform()->childCount() == 0) return;
    Platform::Collider* collider = transform()->GetChild(0)->GetComponent<Platform::Collider>();
    if (collider == nullptr) return;
    collider->SetEnabled(false);
    // The callback holds a reference it can test, so a collider destroyed during the delay is
    // skipped.
    InvokeCallback(COLLISION_DELAY, [body = Platform::Ref<Platform::Collider>(collider)] {
        if (body) body->SetEnabled(true);
    });
}

void Dice::Evolve() {
    if (auto* evolve = GetComponent<EvolveDice>()) evolve->Evolve();
    EvolveFaces();
}

// A die with an EvolveDice component changes its faces only once that component is evolved; a die
// without one changes them at once.
void Dice::EvolveFaces() {
    const auto* evolve = GetComponent<EvolveDice>();
    if (evolve != nullptr && !evolve->IsEvolved) return;
    for (const auto& face : _faces)
        if (face) face->SetSprite(GetEvolvedSprite(face->GetSprite()));
}

void Dice::SetRenderProperties() {
    if (auto* gravity = GetComponent<CustomGravity>()) gravity->SetEnabled(false);
    gameObject()->AddComponent<Rotate>();
    SetEnabled(false);
}

void Dice::Update() {
    if (_hasBeenSummon || !_isActive || !_rb) return;
    // A fallen die is marked as done and its timer cancelled first, so it cannot also resolve to a
    // face while it shrinks.
    if (transform()->position().y < FALL_LIMIT) {
        _settleTimer.Cancel();
        _isSummoning = false;
        _hasBeenSummon = true;
        Despawn();
        return;
    }
    // A timer lost to a deactivation would leave the die waiting for ever.
    if (_isSummoning && !_settleTimer.IsActive()) _isSummoning = false;
    const float speed = _rb->velocity().magnitude();
    if (!_isSummoning) {
        // Slowness alone is not enough: the die must have touched something too. The timer then
        // runs for STATIC_TIME, and if the speed climbs back to the threshold before it ends, the
        // wait starts over.
        if (speed < _currentThresholdSpeed && _hasLanded) {
            _settleTimer = InvokeCallback(STATIC_TIME, [this] { Resolve(); });
            _isSummoning = true;
        }
        return;
    }
    if (speed >= _currentThresholdSpeed) {
        _settleTimer.Cancel();
        _isSummoning = false;
    }
}

void Dice::Resolve() {
    _isSummoning = false;
    // Set before OnSummon so that Update no longer touches the die, whatever happens to it next.
    _hasBeenSummon = true;
    OnSummon(GetResult());
}

Face* Dice::GetResult() const {
    Face* best = nullptr;
    float bestHeight = 0;
    for (const auto& face : _faces) {
        if (!face) continue;
        const float height = face->GetYPos();
        // The null test lets the first face in at any height, so dice below zero work: heights -2
        // and -1 give the face at -1. Equal heights keep the earlier face, and a die without faces
        // gives null.
        if (best == nullptr || height > bestHeight) {
            best = face.Get();
            bestHeight = height;
        }
    }
    return best;
}

void Dice::OnSummon(Face*) { Despawn(); }

void Dice::Despawn() {
    Platform::Tweens::Scale(transform(), 0.0f, SUMMON_DELAY)
        .OnComplete([object = Platform::Ref<Platform::GameObject>(gameObject())] {
            if (object) Platform::Object::Destroy(object.Get());
        });
}

// Contact that simply continues brings no new enter event, so it counts as landed as well.
void Dice::OnCollisionStay(const Platform::Collision&) { _hasLanded = true; }

void Dice::OnCollisionEnter(const Platform::Collision& collision) {
    // A die knocks once when it first comes down after a throw.
    if (!_hasLanded && _isActive) GameShell::SoundManager::Effect("DiceLand", 1, 1, "", LAND_SOUND_SPACING);
    _hasLanded = true;
    if (collision.gameObject == nullptr || collision.impulse.magnitude() <= HARD_HIT_IMPULSE) return;
    // A die hurts neither its owner nor its owner's monsters; both checks compare against Owner().
    if (auto* monster = collision.gameObject->GetComponent<Monster>();
        monster != nullptr && monster->Owner() != Owner())
        monster->TakeDamage(_damage);
    if (auto* dicer = collision.gameObject->GetComponent<Dicer>(); dicer != nullptr && dicer != Owner())
        dicer->TakeDamage(_damage);
}

void Dice::DisplayIcon(Face* face) {
    if (face == nullptr) return;
    Transform* icon = face->transform();
    // Under the map the icon is no longer a child of the die and survives its removal.
    if (GAME && GAME->map()) icon->SetParent(GAME->map()->transform(), true);
    Platform::Tweens::MoveY(icon, icon->position().y + ICON_RISE, ICON_TIME).SetEase(Platform::Ease::OutCirc);
    Platform::Tweens::Scale(icon, icon->localScale() * 2.0f, ICON_TIME).SetEase(Platform::Ease::OutCirc);
    const Transform* camera = CameraTransform();
    const Vector3 cameraForward = camera != nullptr ? camera->forward() : Vector3::forward();
    // An icon flipped by a negative vertical scale gets a downward up vector, which cancels the
    // flip so the picture reads upright.
    const float upSign = icon->localScale().y >= 0 ? 1.0f : -1.0f;
    const Quaternion facing = Quaternion::LookRotation(cameraForward * -1.0f, Vector3::up() * upSign);
    Platform::Tweens::Rotate(icon, facing.eulerAngles(), ICON_TURN_TIME).SetEase(Platform::Ease::OutCirc);
    if (auto* sprite = face->gameObject()->GetComponent<Platform::SpriteRenderer>()) {
        // The fade takes as long as the rise, and its easing keeps the icon nearly opaque until
        // close to the end.
        Platform::Tweens::To(
            sprite, [sprite] { return sprite->color.a; }, [sprite](float alpha) { sprite->color.a = alpha; }, 0.0f,
            ICON_TIME)
            .SetEase(Platform::Ease::InExpo);
    }
}

}  // namespace Orvane
