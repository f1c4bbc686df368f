#pragma once

namespace Orvane::Platform {

// How a navigation mesh is voxelised and which agents it is made for. The defaults suit an arena of about 16 × 24
// units walked by agents of radius 0.5 and height 2.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;   // walkable area keeps this far from walls and edges
    float agentHeight = 2.0f;   // clearance needed under overhangs
    float maxClimb = 0.4f;      // highest step an agent walks up
    float maxSlope = 45.0f;     // steepest walkable ground, in degrees
    // Horizontal voxel size: smaller is more precise and slower to build (an arena takes about 3 ms at 0.25 and 20 at
    // 0.1). Best a whole fraction of agentRadius, which the walkable edge is rounded up to.
    float cellSize = 0.25f;
    float cellHeight = 0.1f;    // vertical voxel size
    float minRegionArea = 4.0f; // walkable islands smaller than this (tops of boxes, say) are dropped, in square units
};

}  // namespace Orvane::Platform
