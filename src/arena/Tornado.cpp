/*
 * Runs a timed hazard as a scheduler routine whose state lives in a Run. LaunchTornado creates the
 * Run and starts the growth; once grown, FrameStep pulls and damages the caught monsters every
 * frame while a timer leads to Collapse. The routine and the callbacks share the Run by
 * shared_ptr, so it outlives LaunchTornado, and overlapping runs keep separate lists and timers.
 */
#include "arena/Tornado.h"

#include <algorithm>

#include "combat/Monster.h"
#include "dice/Character.h"
#include "dice/Player.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweens.h"

namespace Orvane {

using Platform::Vector3;

struct Tornado::Run {
    std::vector<Platform::Ref<Monster>> caught;
    // Every monster this run has taken out of the fight, so each is announced once.
    std::vector<Platform::Ref<Monster>> announced;
    // Time since the last search for monsters.
    float t = 0;
    bool canDealDamage = true;
    // Starts full, so the first step already deals damage.
    float tickTimer = TICK_LENGTH;
    bool growing = false;
    bool raging = false;
};

void Tornado::Awake() {
    NQBehaviour::Awake();
    // Must be recorded before LaunchTornado zeroes the scale, since the growth tween aims for it.
    _scaleFullGrown = transform()->localScale();
}

void Tornado::Start() { LaunchTornado(); }

std::vector<Platform::Ref<Monster>> Tornado::GetAllEnemy() const {
    std::vector<Platform::Ref<Monster>> found;
    const Player* player = PLAYER.Get();
    // With no player this stays null, and every monster that has an owner then counts as an enemy.
    const Dicer* ours = player != nullptr ? player->character.Get() : nullptr;
    for (Platform::Collider* collider : Platform::Physics::OverlapSphere(transform()->position(), _tornadoRadius)) {
        Monster* monster = collider->gameObject()->GetComponentInParent<Monster>();
        if (monster != nullptr && monster->Owner() != ours) found.emplace_back(monster);
    }
    return found;
}

void Tornado::LaunchTornado() {
    auto run = std::make_shared<Run>();
    run->caught = GetAllEnemy();
    transform()->SetLocalScale(Vector3::zero());
    Platform::Tweens::Scale(transform(), _scaleFullGrown.x, GROW_TIME);
    Platform::Scheduler* scheduler = Platform::Scheduler::For(*this);
    if (scheduler == nullptr) return;
    // The first call waits out the growth, the second starts the countdown and goes straight on to
    // a step, and later calls only step. `_duration` therefore counts from full size: by default 2
    // + 4 + 1 = 7 s pass from launch to removal.
    scheduler->StartRoutine(*this, [this, run]() -> Platform::Wait {
        if (!run->growing) {
            run->growing = true;
            return Platform::Wait::Seconds(GROW_TIME);
        }
        if (!run->raging) {
            run->raging = true;
            InvokeCallback(_duration, [this, run] { Collapse(run); });
        }
        FrameStep(*run);
        return Platform::Wait::EndOfFrame();
    });
}

void Tornado::FrameStep(Run& run) {
    const float frame = Platform::Time::deltaTime();
    run.t += frame;
    run.tickTimer += frame;
    if (run.t > _timerBetweenSearchNewMonsters) {
        run.t = 0;
        // Monsters no longer found are no longer pulled, but stay out of the fight.
        run.caught = GetAllEnemy();
    }
    if (run.tickTimer >= TICK_LENGTH) {
        run.canDealDamage = true;
        // The remainder is kept: 0.12 s leaves 0.02 toward the next tick. At most one tick is
        // dealt per frame.
        run.tickTimer -= TICK_LENGTH;
    }
    const Vector3 eye = transform()->position() + Vector3::up() * FUNNEL_HEIGHT;
    for (const Platform::Ref<Monster>& held : run.caught) {
        Monster* monster = held.Get();
        // A monster may have been destroyed since the last search.
        if (monster == nullptr) continue;
        monster->SetIdle();
        if (std::find(run.announced.begin(), run.announced.end(), held) == run.announced.end()) {
            run.announced.push_back(held);
            OnCatch.Raise(monster);
        }
        const Vector3 toEye = eye - monster->transform()->position();
        // At the eye itself there is no direction to normalise, so the pull is zero.
        const Vector3 direction = toEye.magnitude() > 1e-5f ? toEye.normalized() : Vector3::zero();
        if (Platform::Rigidbody* body = monster->rigidbody()) {
            body->AddForce(direction * (PULL_FORCE * frame), Platform::ForceMode::Force);
            body->SetIsKinematic(false);
        }
        // Each tick deals 3 * 0.1 = 0.3 damage per entry in the list.
        if (run.canDealDamage) monster->TakeDamage(TICK_DAMAGE_PER_SECOND * TICK_LENGTH);
    }
    run.canDealDamage = false;
}

void Tornado::Collapse(const std::shared_ptr<Run>& run) {
    // Steps go on during the shrinking, so the monsters struck at its end are those of the latest
    // search, not those held when it began.
    Platform::Tweens::Scale(transform(), 0.0f, COLLAPSE_TIME).OnComplete([this, run] {
        Platform::Object::Destroy(gameObject());
        for (const Platform::Ref<Monster>& held : run->caught)
            if (Monster* monster = held.Get()) monster->TakeDamage(COLLAPSE_DAMAGE);
    });
}

}  // namespace Orvane
