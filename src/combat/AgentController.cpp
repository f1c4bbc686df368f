/*
 * Drives a NavMeshAgent found on the same object. Awake caches the agent and Start records its
 * speed, so _initialSpeed holds a usable value only after Start. GoTo is the entry for movement:
 * it enables the agent, may restore the base speed, applies the cooldown and leaves the choice of
 * path to SetDestination. Update runs that cooldown down, so it stands still whenever Update
 * returns early.
 */
#include "combat/AgentController.h"

#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshHit.h"
#include "platform/nav/NavMeshPath.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "services/AdsManager.h"

namespace Orvane {

using Platform::Vector3;

void AgentController::Awake() {
    NQBehaviour::Awake();
    _navMeshAgent = GetComponent<Platform::NavMeshAgent>();
}

void AgentController::Start() {
    TpOnSurface();
    // The monster's creation has already doubled the authored speed.
    if (Agent() != nullptr) _initialSpeed = Agent()->speed();
}

void AgentController::Update() {
    if (GameShell::AdsManager::AnyFullScreenVisible()) return;
    if (_cooldown > 0) _cooldown -= Platform::Time::deltaTime();
}

float AgentController::GetSpeed() const { return Agent() != nullptr ? Agent()->speed() : 0; }

void AgentController::SetSpeed(float newSpeed, bool setAsInitialSpeed, float duration) {
    Platform::NavMeshAgent* agent = Agent();
    if (agent == nullptr) return;
    // Read before the change, so the callback brings back the speed in force at this call, which
    // need not be _initialSpeed.
    const float previousSpeed = agent->speed();
    agent->SetSpeed(newSpeed);
    if (setAsInitialSpeed) _initialSpeed = newSpeed;
    if (duration <= 0) return;
    InvokeCallback(duration, [this, previousSpeed, setAsInitialSpeed] {
        if (Platform::NavMeshAgent* current = Agent()) current->SetSpeed(previousSpeed);
        if (setAsInitialSpeed) _initialSpeed = previousSpeed;
    });
}

void AgentController::ResetSpeed() {
    if (Agent() != nullptr) Agent()->SetSpeed(_initialSpeed);
}

void AgentController::SetRange(float rangeMultiplier) {
    // Scales the current radius, so calls compound: 1.5 applied twice gives 2.25 times the first
    // radius.
    if (Agent() != nullptr) Agent()->SetRadius(Agent()->radius() * rangeMultiplier);
}

void AgentController::TpOnSurface() { transform()->SetPosition(FindClosestNavPoint(transform()->position(), 0.3f)); }

void AgentController::GoTo(const Vector3& target, bool resetSpeed, float coolDown) {
    Platform::NavMeshAgent* agent = Agent();
    if (agent == nullptr) return;
    agent->SetEnabled(true);
    if (resetSpeed) agent->SetSpeed(_initialSpeed);
    // The agent is already enabled and its speed reset by now, even if the destination is dropped
    // here. A coolDown of 0 passes this test and then clears any cooldown still running.
    if (coolDown != 0 && _cooldown > 0) return;
    _cooldown = coolDown;
    SetDestination(target);
}

void AgentController::Disable() {
    if (Agent() != nullptr) Agent()->SetEnabled(false);
}

// Relies on GoTo having found the agent and does not check it again.
void AgentController::SetDestination(const Vector3& target) {
    Platform::NavMeshAgent* agent = Agent();
    agent->ResetPath();
    if (agent->CalculatePath(target, _path)) {
        switch (_path.status()) {
            case Platform::NavMeshPathStatus::Complete: agent->SetPath(_path); break;
            case Platform::NavMeshPathStatus::Partial:
                // The last corner of a partial path is as near to the target as that path gets, so
                // the agent walks there.
                if (!_path.corners().empty()) agent->SetDestination(_path.corners().back());
                break;
            case Platform::NavMeshPathStatus::Invalid: break;
        }
        return;
    }
    const Vector3 nearest = FindClosestNavPoint(target, 0.1f);
    // The zero vector stands for nothing found; the path was reset above, so no new destination is
    // set.
    if (nearest == Vector3::zero()) return;
    agent->SetDestination(nearest);
}

Vector3 AgentController::FindClosestNavPoint(const Vector3& destination, float distance) {
    // Iterative form of the doubling search: the radii are distance, 2 distance, ... up to the first one above 20.
    for (;;) {
        Platform::NavMeshHit hit;
        if (Platform::NavMesh::SamplePosition(destination, distance, hit)) return hit.position;
        // Tested after sampling, so a start of 0.3 tries 0.6, 1.2 and so on to 19.2, then 38.4,
        // and gives up.
        if (distance > 20) return Vector3::zero();
        distance *= 2;
    }
}

}  // namespace Orvane
