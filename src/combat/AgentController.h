#pragma once

#include "core/NQBehaviour.h"
#include "platform/math/Vector3.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshPath.h"
#include "platform/scene/Ref.h"

namespace Orvane {

// Walks a monster over the arena's navigation mesh: snaps it onto the mesh at start, sends it to destinations (a
// destination off the mesh goes to the nearest mesh point) and changes its speed and radius.
class AgentController : public NQBehaviour {
public:
    Platform::NavMeshAgent* Agent() const { return _navMeshAgent.Get(); }

    float GetSpeed() const;
    // With a positive `duration` the previous speed comes back after that many seconds.
    void SetSpeed(float newSpeed, bool setAsInitialSpeed, float duration);
    void ResetSpeed();
    void SetRange(float rangeMultiplier);
    void TpOnSurface();
    // A positive `coolDown` makes later calls with a cooldown ignore their destination until it has run out.
    void GoTo(const Platform::Vector3& target, bool resetSpeed, float coolDown);
    void Disable();

    // The nearest mesh point within `distance` of `destination`, widening the search by doubling the radius while it
    // is at most 20; the zero vector when nothing is found.
    static Platform::Vector3 FindClosestNavPoint(const Platform::Vector3& destination, float distance);

protected:
    void Awake() override;
    void Start() override;
    // Skipped while a full-screen advertisement is on screen.
    void Update() override;

private:
    void SetDestination(const Platform::Vector3& target);

    Platform::Ref<Platform::NavMeshAgent> _navMeshAgent;
    float _initialSpeed = 0;
    float _cooldown = 0;
    // Every destination is a new path, every frame: one path kept keeps its storage.
    Platform::NavMeshPath _path;
};

}  // namespace Orvane
