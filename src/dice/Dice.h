#pragma once

#include <vector>

#include "core/NQBehaviour.h"
#include "platform/events/Event.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Ref.h"
#include "platform/time/Scheduler.h"

namespace Orvane {

namespace Platform {
class MeshRenderer;
class Rigidbody;
class Sprite;
struct Collision;
}  // namespace Platform

class DiceDataAsset;
class Dicer;
class Face;

// A physics die: thrown by a hand, it grows in flight, hurts enemies it hits hard, and once it has been nearly still
// for STATIC_TIME it resolves its highest face. What that face does is up to the concrete kind of die.
class Dice : public NQBehaviour {
public:
    static constexpr float SCALE_MULTIPLIER_THROW_AB = 2.5f;
    static constexpr float SCALE_TIME = 1.5f;
    static constexpr float THROW_FORCE_MIN = 10.0f;
    static constexpr float THROW_FORCE_MAX = 15.0f;
    static constexpr float THROW_ANGULAR_FORCE = 500.0f;
    static constexpr float THRESHOLD_SPEED = 4.0f;
    static constexpr float STATIC_TIME = 0.5f;
    static constexpr float SUMMON_DELAY = 0.5f;
    static constexpr float DAMAGE = 1.0f;
    // How long a thrown die's collider stays off.
    static constexpr float COLLISION_DELAY = 0.5f;
    // A thrown die below this height has left the arena: it would fall for ever and never settle, so it despawns
    // without a result.
    static constexpr float FALL_LIMIT = -10.0f;

    Dice() = default;
    // A copy starts with no resolve timer of its own: the original's pending timer would never reach it.
    Dice(const Dice& other);

    // Raised when the die is activated or thrown.
    Platform::Event<> OnThrow;

    Dicer* Owner() const { return _owner.Get(); }
    bool IsActive() const { return _isActive; }
    DiceDataAsset* Data() const { return _data.Get(); }
    const std::vector<Platform::Ref<Face>>& Faces() const { return _faces; }
    float Damage() const { return _damage; }
    bool HasBeenSummon() const { return _hasBeenSummon; }
    bool IsSummoning() const { return _isSummoning; }

    // Template wiring, done by the content builders.
    void SetFaces(std::vector<Platform::Ref<Face>> faces) { _faces = std::move(faces); }
    void SetRendererDiceEdges(Platform::MeshRenderer* renderer);
    Platform::MeshRenderer* RendererDiceEdges() const;

    // Evolves the die right away when the dicer's dice are evolved.
    void SetOwner(Dicer* dicer);
    void SetDiceData(DiceDataAsset* data);
    // `sprites` holds at least one entry per face. The die no longer counts as showing its data asset.
    void UpdateFaces(const std::vector<Platform::Sprite*>& sprites);
    // Shows on each face the sprite the same face of `other` shows, and takes over its data asset.
    void CopyDice(const Dice& other);
    void SetDiceEdgeColor(const Platform::Color& color);

    // Hands the die to physics and watches it for resolving.
    void Activate(bool value);
    void ForceSetIsActive(bool value) { _isActive = value; }

    // Untargeted throw along `dir`, tilted upward, with a random impulse and spin.
    void Throw(const Platform::Vector3& dir);
    // Aimed throw: `force` along the camera's right, world up and the camera's forward.
    void ThrowPreview(const Platform::Vector3& force);
    // Aimed throw: `force` in the frame of the player's character.
    void ThrowPreviewAB(const Platform::Vector3& force);

    void Evolve();
    void EvolveFaces();
    // Turns the die into a still, slowly turning display model.
    void SetRenderProperties();

    // The highest face; ties go to the earlier face. None when the die has no faces.
    Face* GetResult() const;
    // Shrinks the die to nothing, then destroys it.
    void Despawn();

    // The evolved counterpart of a face sprite.
    virtual Platform::Sprite* GetEvolvedSprite(Platform::Sprite* sprite) = 0;

    void OnCollisionEnter(const Platform::Collision& collision) override;
    void OnCollisionStay(const Platform::Collision& collision) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The effect of the result face; the base version despawns the die.
    virtual void OnSummon(Face* face);
    // Lifts the face's icon off the die, turns it to the camera and fades it out.
    void DisplayIcon(Face* face);

    float _currentThresholdSpeed = THRESHOLD_SPEED;
    Platform::Ref<Dicer> _owner;

private:
    void PaintFaces(const std::vector<Platform::Sprite*>& sprites);
    // What every throw shares: spin, growth, collisions off for a moment, and a landing to wait for.
    void Launch();
    void DelayCollision();
    void Resolve();

    std::vector<Platform::Ref<Face>> _faces;
    Platform::Ref<DiceDataAsset> _data;
    Platform::Ref<Platform::MeshRenderer> _rendererDiceEdges;
    Platform::Ref<Platform::Rigidbody> _rb;
    Platform::TimerHandle _settleTimer;
    bool _isSummoning = false;
    bool _hasBeenSummon = false;
    bool _isActive = false;
    // A thrown die settles only once it has touched something: at the top of a steep throw it is slow, not still.
    bool _hasLanded = true;
    float _damage = DAMAGE;
};

}  // namespace Orvane
