/*
 * Steers one agent by asking its crowd for a velocity each step and copying the crowd's answer
 * back to the Transform. PrepareStep has to run before the crowd updates and FinishStep after it,
 * since one sets the wish and the other reads the result. _placedAt holds what was last seen in
 * the Transform after placing the agent, and Ready compares the two to notice moves made
 * elsewhere. _hasPath is set only while the agent has a crowd slot and a filled _path.
 */
#include "platform/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include "platform/nav/NavAgentPath.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Orvane::Platform {

namespace {
// A Transform farther than this from where the agent left it was moved by someone else.
constexpr float MOVED_BY_HAND = 1e-3f;
// Within this of the stopping distance the agent has arrived.
constexpr float ARRIVED = 1e-3f;
// Slower than this, an agent keeps its heading.
constexpr float TURN_MIN_SPEED = 0.05f;
}  // namespace

NavMeshAgent::NavMeshAgent() = default;
NavMeshAgent::NavMeshAgent(const NavMeshAgent& other) : Component(other), _settings(other._settings) {}
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::OnEnable() {
    _system = &gameObject()->scene()->System<NavigationSystem>();
    _system->AddAgent(*this);
}

void NavMeshAgent::OnDisable() {
    if (_system != nullptr) _system->RemoveAgent(*this);
    _system = nullptr;
}

NavCrowd::AgentParams NavMeshAgent::Params() const {
    return {_settings.radius, _settings.height, _settings.speed, _settings.acceleration};
}

void NavMeshAgent::Join(NavCrowd& crowd) {
    _crowd = &crowd;
    _crowdIndex = -1;
    Place(transform()->position());
}

void NavMeshAgent::Leave() {
    if (_crowd != nullptr && _crowdIndex >= 0) _crowd->Remove(_crowdIndex);
    _crowd = nullptr;
    _crowdIndex = -1;
    _hasPath = false;
}

// Needs a crowd. The old slot is given up before Add, so moving works even in a full crowd. If no
// mesh is near enough, the index becomes -1 and the object stays where it is.
void NavMeshAgent::Place(const Vector3& position) {
    if (_crowdIndex >= 0) _crowd->Remove(_crowdIndex);
    _crowdParams = Params();
    _crowdIndex = _crowd->Add(position, _crowdParams);
    _hasPath = false;
    if (_crowdIndex >= 0) transform()->SetPosition(_crowd->Location(_crowdIndex).position);
    _placedAt = transform()->position();
}

// An agent that found no mesh is not placed again here until its Transform moves by more than
// 0.001.
bool NavMeshAgent::Ready() {
    if (_system == nullptr) return false;
    if (_crowd == nullptr) _system->Crowd();
    if (_crowd == nullptr) return false;
    const Vector3 position = transform()->position();
    if ((position - _placedAt).sqrMagnitude() > MOVED_BY_HAND * MOVED_BY_HAND) {
        const bool hadPath = _hasPath;
        const Vector3 target = hadPath ? _path->target() : Vector3();
        Place(position);
        // Place has already updated _placedAt, so the nested Ready calls inside SetDestination see
        // no move and do not recurse further.
        if (hadPath) SetDestination(target);
    }
    return _crowdIndex >= 0;
}

Vector3 NavMeshAgent::destination() const { return _hasPath ? _path->target() : transform()->position(); }

float NavMeshAgent::remainingDistance() const { return _hasPath ? _path->RemainingDistance(_crowd->mesh()) : 0.0f; }

Vector3 NavMeshAgent::velocity() const { return _crowdIndex >= 0 ? _crowd->Velocity(_crowdIndex) : Vector3(); }

bool NavMeshAgent::CalculatePath(const Vector3& target, NavMeshPath& path) {
    if (!Ready()) {
        path.ClearCorners();
        return false;
    }
    return _crowd->mesh().CalculatePath(_crowd->Location(_crowdIndex), target, path);
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) {
    if (!Ready() || !_crowd->mesh().Made(path) || path.corners().empty()) return false;
    const NavMeshData& mesh = _crowd->mesh();
    const NavMeshPoint location = _crowd->Location(_crowdIndex);
    if (_path == nullptr) _path = std::make_unique<NavAgentPath>();
    if (!_path->Set(location, path)) {
        // Made from somewhere else: the same end, from here.
        NavMeshPath fromHere;
        if (!mesh.CalculatePath(location, path.corners().back(), fromHere) || !_path->Set(location, fromHere))
            return false;
    }
    _hasPath = true;
    _coasting = false;
    return true;
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    NavMeshPath path;
    return CalculatePath(target, path) && SetPath(path);
}

bool NavMeshAgent::Warp(const Vector3& position) {
    transform()->SetPosition(position);
    if (!Ready()) return false;
    // Ready may have placed the agent already and sent it back to its old destination; placing it
    // again drops that path.
    Place(position);
    return _crowdIndex >= 0;
}

Vector3 NavMeshAgent::DesiredVelocity(float deltaTime) {
    if (!_hasPath || _settings.isStopped || _coasting) return {};
    const NavAgentPath::Lookahead ahead = _path->Ahead(_crowd->mesh());
    // distanceToEnd covers only the corners seen unless endInSight is set, so the stopping tests
    // below apply only then.
    const float left = ahead.distanceToEnd - _settings.stoppingDistance;
    if (ahead.endInSight && left <= ARRIVED) return {};
    if (ahead.endInSight && !_settings.autoBraking && left <= _settings.speed * deltaTime) {
        // Without braking the agent runs through its stop and lets its deceleration bring it to rest, wherever
        // that is, rather than turning back.
        _coasting = true;
        return {};
    }
    Vector3 direction = ahead.corner - _crowd->Location(_crowdIndex).position;
    // Dropping the height before normalizing keeps the full speed horizontal on slopes.
    direction.y = 0;
    direction = direction.normalized();
    float speed = _settings.speed;
    if (ahead.endInSight) {
        speed = std::min(speed, left / deltaTime);
        // The fastest speed from which steps that each shed acceleration × delta of it still stop within `left`.
        if (_settings.autoBraking) {
            const float shed = _settings.acceleration * deltaTime;
            // With acceleration 8 and a step of 0.125 s, shed is 1, and 0.75 left gives 0.5 × (√49
            // − 1) = 3. Steps at speeds 3, 2 and 1 then cover 0.375 + 0.25 + 0.125 = 0.75.
            speed = std::min(speed, 0.5f * (std::sqrt(shed * shed + 8 * _settings.acceleration * left) - shed));
        }
    }
    return direction * speed;
}

void NavMeshAgent::PrepareStep(float deltaTime) {
    if (!Ready()) return;
    const NavCrowd::AgentParams params = Params();
    // SetParams also switches avoidance back on in the crowd, so calling it every step would undo
    // the choice NavCrowd::Update made from the agent's neighbours.
    if (!(params == _crowdParams)) {
        _crowd->SetParams(_crowdIndex, params);
        _crowdParams = params;
    }
    _crowd->RequestVelocity(_crowdIndex, DesiredVelocity(deltaTime));
}

void NavMeshAgent::FinishStep(float deltaTime) {
    if (_crowdIndex < 0) return;
    const Vector3 position = _crowd->Location(_crowdIndex).position;
    if (_hasPath) _path->Follow(_crowd->mesh(), position);
    transform()->SetPosition(position);
    // Read back from the Transform so that Ready later compares like with like, even if
    // SetPosition stores a slightly different value.
    _placedAt = transform()->position();
    TurnTowards(_crowd->Velocity(_crowdIndex), deltaTime);
}

void NavMeshAgent::TurnTowards(const Vector3& velocity, float deltaTime) {
    const Vector3 heading{velocity.x, 0, velocity.z};
    if (heading.sqrMagnitude() < TURN_MIN_SPEED * TURN_MIN_SPEED) return;
    const Quaternion current = transform()->rotation();
    const Quaternion wanted = Quaternion::LookRotation(heading);
    const float angle = Quaternion::Angle(current, wanted);
    const float step = _settings.angularSpeed * deltaTime;
    // At 120 degrees per second and 0.05 s, step is 6: a heading 90 degrees away is approached by
    // 6/90 of the arc, while one within 6 degrees is taken exactly, which also avoids dividing by
    // a zero angle.
    transform()->SetRotation(angle <= step ? wanted : Quaternion::Slerp(current, wanted, step / angle));
}

}  // namespace Orvane::Platform
