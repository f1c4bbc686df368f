#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/nav/NavMeshData.h"

class dtPathCorridor;

namespace Orvane::Platform {

// The corridor of mesh polygons an agent follows to its target (Detour's path corridor), kept in step with the agent
// as the crowd moves it, so that the next corner is always seen from where the agent really is.
class NavAgentPath {
public:
    NavAgentPath();
    ~NavAgentPath();
    NavAgentPath(const NavAgentPath&) = delete;
    NavAgentPath& operator=(const NavAgentPath&) = delete;

    // Follows `polygons` to `target` from `location`, which must lie in one of them (the path is taken from there).
    bool Set(const NavMeshPoint& location, const std::vector<uint64_t>& polygons, const Vector3& target);
    // The agent moved to `position`. The corridor catches up when it is next read: agents given a new path every
    // frame never need to.
    void Follow(const NavMeshData& mesh, const Vector3& position);

    struct Lookahead {
        Vector3 corner;           // where to head for now
        float distanceToEnd;      // along the corners seen, to the target when endInSight
        bool endInSight;          // the target is among the next few corners
    };
    // Nothing left to walk (the agent stands on the target) gives endInSight with distance 0 and the target as corner.
    Lookahead Ahead(const NavMeshData& mesh) const;
    // Length of the rest of the path, along all its corners.
    float RemainingDistance(const NavMeshData& mesh) const;
    Vector3 target() const;

private:
    void CatchUp() const;

    std::unique_ptr<dtPathCorridor> _corridor;
    // The move not yet made along the corridor, on this mesh; none when the corridor is where the agent is.
    mutable const NavMeshData* _followMesh = nullptr;
    Vector3 _followTo;
};

}  // namespace Orvane::Platform
