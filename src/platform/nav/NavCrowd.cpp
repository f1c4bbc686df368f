#include "platform/nav/NavCrowd.h"

#include <DetourCrowd.h>

#include <algorithm>
#include <string>

#include "platform/base/Log.h"

namespace Orvane::Platform {

namespace {
// Neighbours are looked for this many radii around an agent; paths are smoothed over a longer stretch.
constexpr float COLLISION_QUERY_RADII = 12.0f;
constexpr float PATH_OPTIMIZATION_RADII = 30.0f;
constexpr float SEPARATION_WEIGHT = 2.0f;

dtCrowdAgentParams ToDetour(const NavCrowd::AgentParams& params) {
    dtCrowdAgentParams detour{};
    detour.radius = std::max(params.radius, 0.01f);
    detour.height = std::max(params.height, 0.01f);
    detour.maxSpeed = std::max(params.speed, 0.0f);
    detour.maxAcceleration = std::max(params.acceleration, 0.0f);
    detour.collisionQueryRange = detour.radius * COLLISION_QUERY_RADII;
    detour.pathOptimizationRange = detour.radius * PATH_OPTIMIZATION_RADII;
    detour.separationWeight = SEPARATION_WEIGHT;
    detour.updateFlags = DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    detour.obstacleAvoidanceType = 0;
    detour.queryFilterType = 0;
    return detour;
}
}  // namespace

NavCrowd::NavCrowd(const NavMeshData& mesh) : _mesh(mesh), _crowd(dtAllocCrowd()) {
    // The neighbour grid is sized for agents up to twice the radius the mesh was built for; larger ones still work.
    if (!_crowd->init(CAPACITY, 2 * mesh.settings().agentRadius, mesh.mesh())) Log::Error("nav", "crowd could not start");
    // Medium quality avoidance: a few dozen velocity samples per agent and frame.
    dtObstacleAvoidanceParams avoidance = *_crowd->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    _crowd->setObstacleAvoidanceParams(0, &avoidance);
}

NavCrowd::~NavCrowd() { dtFreeCrowd(_crowd); }

int NavCrowd::Add(const Vector3& position, const AgentParams& params) {
    NavMeshPoint nearest;
    if (!_mesh.FindNearest(position, _mesh.StandingExtents(), nearest)) return -1;
    const dtCrowdAgentParams detour = ToDetour(params);
    const int index = _crowd->addAgent(&nearest.position.x, &detour);
    if (index < 0) Log::Warning("nav", "crowd full: an agent beyond " + std::to_string(CAPACITY) + " stays off the mesh");
    else _inUse.push_back(index);
    return index;
}

void NavCrowd::Remove(int index) {
    _crowd->removeAgent(index);
    if (auto it = std::find(_inUse.begin(), _inUse.end(), index); it != _inUse.end()) {
        *it = _inUse.back();
        _inUse.pop_back();
    }
}

void NavCrowd::SetParams(int index, const AgentParams& params) {
    const dtCrowdAgentParams detour = ToDetour(params);
    _crowd->updateAgentParameters(index, &detour);
}

void NavCrowd::RequestVelocity(int index, const Vector3& velocity) { _crowd->requestMoveVelocity(index, &velocity.x); }

void NavCrowd::Update(float deltaTime) {
    // An agent asking to stand still samples only velocities of zero length, so its new velocity is zero with or
    // without sampling: it skips the sampling in this step.
    for (int i : _inUse) {
        dtCrowdAgent* agent = _crowd->getEditableAgent(i);
        if (agent == nullptr || !agent->active || agent->targetState != DT_CROWDAGENT_TARGET_VELOCITY) continue;
        const float* asked = agent->targetPos;
        if (asked[0] == 0 && asked[1] == 0 && asked[2] == 0) agent->params.updateFlags &= ~DT_CROWD_OBSTACLE_AVOIDANCE;
    }
    _crowd->update(deltaTime, nullptr);
    // Sampling velocities around neighbours costs time and blurs the velocity asked for (braking for the end of a
    // path turns sloppy), so only agents that had neighbours in this step sample in the next.
    for (int i : _inUse) {
        dtCrowdAgent* agent = _crowd->getEditableAgent(i);
        if (agent == nullptr || !agent->active) continue;
        const bool crowded = agent->nneis > 0;
        const bool avoiding = (agent->params.updateFlags & DT_CROWD_OBSTACLE_AVOIDANCE) != 0;
        if (crowded != avoiding) agent->params.updateFlags ^= DT_CROWD_OBSTACLE_AVOIDANCE;
    }
}

NavMeshPoint NavCrowd::Location(int index) const {
    const dtCrowdAgent* agent = _crowd->getAgent(index);
    return {agent->corridor.getFirstPoly(), {agent->npos[0], agent->npos[1], agent->npos[2]}};
}

Vector3 NavCrowd::Velocity(int index) const {
    const dtCrowdAgent* agent = _crowd->getAgent(index);
    return {agent->vel[0], agent->vel[1], agent->vel[2]};
}

}  // namespace Orvane::Platform
