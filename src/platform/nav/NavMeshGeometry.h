#pragma once

#include <array>
#include <vector>

#include "platform/math/Vector3.h"

namespace Orvane::Platform {

// World-space triangles a navigation mesh is voxelised from. Every triangle belongs to a convex solid and faces out
// of it, so that upward faces read as ground and the rest as obstacles.
class NavMeshGeometry {
public:
    // The 12 triangles of a box given by its 8 corners (any order of corners that a box's frame produces: bit 0 of
    // the index is +x, bit 1 +y, bit 2 +z).
    void AddBox(const std::array<Vector3, 8>& corners);
    // The hull of a convex point set. Coplanar points yield overlapping triangles, which voxelise the same.
    void AddConvexHull(const std::vector<Vector3>& points);

    bool empty() const { return _triangles.empty(); }
    int vertexCount() const { return static_cast<int>(_vertices.size() / 3); }
    int triangleCount() const { return static_cast<int>(_triangles.size() / 3); }
    // x, y, z per vertex.
    const std::vector<float>& vertices() const { return _vertices; }
    // Three vertex indices per triangle.
    const std::vector<int>& triangles() const { return _triangles; }

private:
    int AddVertex(const Vector3& v);
    // Adds the triangle turned so that its normal points away from `inside`.
    void AddOutward(int a, int b, int c, const Vector3& inside);

    std::vector<float> _vertices;
    std::vector<int> _triangles;
};

}  // namespace Orvane::Platform
