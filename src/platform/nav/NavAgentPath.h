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
    // Corners looked at for steering: enough to brake for the target in time.
    static constexpr int LOOKAHEAD_CORNERS = 4;

    NavAgentPath();
    ~NavAgentPath();
    NavAgentPath(const NavAgentPath&) = delete;
    NavAgentPath& operator=(const NavAgentPath&) = delete;

    // Follows `path` (made on the mesh) to its last corner from `location`, which must lie in one of its polygons (the
    // path is taken from there).
    bool Set(const NavMeshPoint& location, const NavMeshPath& path);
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
    // Corners as Detour's corridor finds them, before it drops the ones at the agent's feet.
    struct Corners {
        float points[LOOKAHEAD_CORNERS * 3];
        unsigned char flags[LOOKAHEAD_CORNERS];
        int count;
    };

    void CatchUp() const;
    // Keeps the path's first corners when the corridor would find the same ones: the path was made from exactly
    // `location` to the very end point it ends at, and its corner count does not leave open which of them the
    // corridor's shorter search marks as the end.
    void KeepFirstCorners(const NavMeshPoint& location, const NavMeshPath& path);

    std::unique_ptr<dtPathCorridor> _corridor;
    // The move not yet made along the corridor, on this mesh; none when the corridor is where the agent is.
    mutable const NavMeshData* _followMesh = nullptr;
    Vector3 _followTo;
    // The first corners of the path last set, valid until the agent moves: an agent given a new path every frame
    // then steers without searching for them again.
    Corners _made{};
    bool _madeHere = false;
};

}  // namespace Orvane::Platform
