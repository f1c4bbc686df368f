#pragma once

#include <memory>

#include "platform/math/Vector3.h"
#include "platform/nav/NavCrowd.h"
#include "platform/nav/NavMeshPath.h"
#include "platform/scene/Component.h"

namespace Orvane::Platform {

class NavAgentPath;
class NavigationSystem;

// Moves its object's Transform over the scene's navigation mesh: along a path, around other agents, turning towards
// where it goes. While enabled it stands on the mesh point nearest its object (isOnNavMesh) if there is one within
// reach; path calls on an agent that is disabled or off the mesh fail and change nothing. Moving the Transform by
// hand puts the agent where it was moved at its next path call or step (keeping its destination). Paths are
// computed at once; positions change when the agents step (see NavigationSystem).
class NavMeshAgent : public Component {
public:
    NavMeshAgent();
    // A copy (an instantiated template) takes the settings only: it joins the crowd on its own.
    NavMeshAgent(const NavMeshAgent& other);
    ~NavMeshAgent() override;

    // Top speed in units per second.
    float speed() const { return _settings.speed; }
    void SetSpeed(float speed) { _settings.speed = speed; }
    // Units per second squared, for speeding up, braking and turning.
    float acceleration() const { return _settings.acceleration; }
    void SetAcceleration(float acceleration) { _settings.acceleration = acceleration; }
    // Degrees per second the object turns towards its motion.
    float angularSpeed() const { return _settings.angularSpeed; }
    void SetAngularSpeed(float angularSpeed) { _settings.angularSpeed = angularSpeed; }
    // Size for avoiding other agents.
    float radius() const { return _settings.radius; }
    void SetRadius(float radius) { _settings.radius = radius; }
    float height() const { return _settings.height; }
    void SetHeight(float height) { _settings.height = height; }
    // The agent stops this far (along the path) from its destination.
    float stoppingDistance() const { return _settings.stoppingDistance; }
    void SetStoppingDistance(float distance) { _settings.stoppingDistance = distance; }
    // Slows down so as to come to rest at the stopping distance; without it the agent arrives at full speed and
    // coasts to a halt beyond.
    bool autoBraking() const { return _settings.autoBraking; }
    void SetAutoBraking(bool autoBraking) { _settings.autoBraking = autoBraking; }
    // A stopped agent keeps its path but slows to a halt.
    bool isStopped() const { return _settings.isStopped; }
    void SetIsStopped(bool stopped) { _settings.isStopped = stopped; }

    bool isOnNavMesh() const { return _crowdIndex >= 0; }
    bool hasPath() const { return _hasPath; }
    // The end of the current path; the agent's position without one.
    Vector3 destination() const;
    // Along the path still ahead; 0 without a path.
    float remainingDistance() const;
    Vector3 velocity() const;

    // A path from where the agent stands to `target` (see NavMeshData::CalculatePath for complete and partial).
    // False, with an invalid path, when there is none or the agent is not on the mesh.
    bool CalculatePath(const Vector3& target, NavMeshPath& path);
    // Follows `path` (complete or partial, made on the active mesh) to its last corner.
    bool SetPath(const NavMeshPath& path);
    // Computes a path to `target` and follows it; a partial one goes as near as the mesh allows.
    bool SetDestination(const Vector3& target);
    void ResetPath() { _hasPath = false; }
    // Puts the agent (and its object) at the mesh point nearest `position`, without a path; false when none is in
    // reach (the object still moves there).
    bool Warp(const Vector3& position);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationSystem;

    struct Settings {
        float speed = 3.5f;
        float acceleration = 8;
        float angularSpeed = 120;
        float radius = 0.5f;
        float height = 2;
        float stoppingDistance = 0;
        bool autoBraking = true;
        bool isStopped = false;
    };

    // Membership of the system's crowd, which calls these.
    bool joined() const { return _crowd != nullptr; }
    void Join(NavCrowd& crowd);
    void Leave();
    void PrepareStep(float deltaTime);
    void FinishStep(float deltaTime);

    NavCrowd::AgentParams Params() const;
    // Joins the crowd if there is one and picks up a hand-made move of the Transform; true when on the mesh.
    bool Ready();
    // Takes the crowd's place nearest `position` and moves the object there.
    void Place(const Vector3& position);
    Vector3 DesiredVelocity(float deltaTime);
    void TurnTowards(const Vector3& velocity, float deltaTime);

    Settings _settings;
    NavigationSystem* _system = nullptr;  // while enabled
    NavCrowd* _crowd = nullptr;           // while joined
    int _crowdIndex = -1;                 // in _crowd; -1 off the mesh
    NavCrowd::AgentParams _crowdParams{};
    std::unique_ptr<NavAgentPath> _path;  // kept between paths: agents set a new one every frame
    bool _hasPath = false;
    bool _coasting = false;               // arrived without braking: no more pushing towards the end
    Vector3 _placedAt;                    // where the agent last put its object
};

}  // namespace Orvane::Platform
