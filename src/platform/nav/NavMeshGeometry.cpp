#include "platform/nav/NavMeshGeometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Orvane::Platform {

namespace {
// Points this close to a hull face's plane count as on it.
constexpr float PLANE_TOLERANCE = 1e-4f;
// Hulls are found by testing every triple of points, so the point count stays modest.
constexpr size_t MAX_HULL_POINTS = 96;

Vector3 VertexAt(const std::vector<float>& vertices, int index) {
    return {vertices[3 * index], vertices[3 * index + 1], vertices[3 * index + 2]};
}
}  // namespace

int NavMeshGeometry::AddVertex(const Vector3& v) {
    _vertices.insert(_vertices.end(), {v.x, v.y, v.z});
    return vertexCount() - 1;
}

void NavMeshGeometry::AddOutward(int a, int b, int c, const Vector3& inside) {
    const Vector3 va = VertexAt(_vertices, a), vb = VertexAt(_vertices, b), vc = VertexAt(_vertices, c);
    const Vector3 normal = Vector3::Cross(vb - va, vc - va);
    if (Vector3::Dot(normal, inside - va) > 0) std::swap(b, c);
    _triangles.insert(_triangles.end(), {a, b, c});
}

void NavMeshGeometry::AddBox(const std::array<Vector3, 8>& corners) {
    const int first = vertexCount();
    Vector3 center;
    for (const Vector3& corner : corners) {
        AddVertex(corner);
        center += corner / 8.0f;
    }
    // Each face as two triangles over the corner indices of that face.
    static constexpr int FACES[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    for (const auto& face : FACES) {
        AddOutward(first + face[0], first + face[1], first + face[2], center);
        AddOutward(first + face[0], first + face[2], first + face[3], center);
    }
}

void NavMeshGeometry::AddConvexHull(const std::vector<Vector3>& points) {
    const size_t count = std::min(points.size(), MAX_HULL_POINTS);
    if (count < 4) return;
    Vector3 center;
    for (size_t i = 0; i < count; ++i) center += points[i] / static_cast<float>(count);
    const int first = vertexCount();
    for (size_t i = 0; i < count; ++i) AddVertex(points[i]);
    // A triple spans a hull face when every point lies on one side of its plane.
    for (size_t i = 0; i < count; ++i)
        for (size_t j = i + 1; j < count; ++j)
            for (size_t k = j + 1; k < count; ++k) {
                const Vector3 normal = Vector3::Cross(points[j] - points[i], points[k] - points[i]);
                const float length = normal.magnitude();
                if (length < 1e-8f) continue;
                const Vector3 unit = normal / length;
                bool above = false, below = false;
                for (size_t m = 0; m < count && !(above && below); ++m) {
                    const float d = Vector3::Dot(unit, points[m] - points[i]);
                    above |= d > PLANE_TOLERANCE;
                    below |= d < -PLANE_TOLERANCE;
                }
                if (above && below) continue;
                AddOutward(first + static_cast<int>(i), first + static_cast<int>(j), first + static_cast<int>(k), center);
            }
}

}  // namespace Orvane::Platform
