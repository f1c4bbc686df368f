#pragma once

#include <vector>

#include "platform/math/Vector3.h"
#include "platform/nav/NavMeshData.h"

class dtCrowd;

namespace Orvane::Platform {

// The agents moving over one navigation mesh (DetourCrowd): they steer around each other, slide along the mesh's
// edges and change velocity no faster than their acceleration allows. Each agent is driven by the velocity it asks
// for; what path it follows is its own business.
class NavCrowd {
public:
    struct AgentParams {
        float radius;
        float height;
        float speed;
        float acceleration;
        bool operator==(const AgentParams&) const = default;
    };
    static constexpr int CAPACITY = 1024;

    explicit NavCrowd(const NavMeshData& mesh);
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    const NavMeshData& mesh() const { return _mesh; }

    // A new agent at the mesh point nearest `position` (within the mesh's standing extents), or -1 when there is
    // none there or the crowd is full.
    int Add(const Vector3& position, const AgentParams& params);
    void Remove(int index);
    void SetParams(int index, const AgentParams& params);
    void RequestVelocity(int index, const Vector3& velocity);
    void Update(float deltaTime);

    NavMeshPoint Location(int index) const;
    Vector3 Velocity(int index) const;

private:
    const NavMeshData& _mesh;
    dtCrowd* _crowd;
    // The slots in use: the crowd has CAPACITY of them, and a fight uses a few dozen.
    std::vector<int> _inUse;
};

}  // namespace Orvane::Platform
