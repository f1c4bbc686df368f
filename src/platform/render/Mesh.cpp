/*
 * Stores the geometry in a form the rest can index without checks: as many normals and texture
 * coordinates as vertices, and triangles whose indices all exist. Both ways of changing it end in
 * Changed(), which refits the bounds and raises the revision.
 */
#include "platform/render/Mesh.h"

#include <algorithm>

namespace Orvane::Platform {

void Mesh::SetGeometry(std::vector<Vector3> vertices, std::vector<Vector3> normals, std::vector<Vector2> uv,
                       std::vector<uint32_t> triangles) {
    _vertices = std::move(vertices);
    _normals = std::move(normals);
    _uv = std::move(uv);
    _normals.resize(_vertices.size(), Vector3::up());
    _uv.resize(_vertices.size());
    // A triangle with an index past the vertices would read outside the buffers on the GPU: it is dropped.
    _triangles.clear();
    // One or two indices left over at the end are ignored: 7 make two triangles.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        if (triangles[i] >= _vertices.size() || triangles[i + 1] >= _vertices.size() ||
            triangles[i + 2] >= _vertices.size())
            continue;
        _triangles.insert(_triangles.end(), triangles.begin() + i, triangles.begin() + i + 3);
    }
    Changed();
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> sums(_vertices.size());
    for (size_t i = 0; i + 2 < _triangles.size(); i += 3) {
        const uint32_t a = _triangles[i], b = _triangles[i + 1], c = _triangles[i + 2];
        // Its length is twice the triangle's area, so summing before normalizing gives larger
        // triangles more weight.
        const Vector3 normal = Vector3::Cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]);
        sums[a] += normal;
        sums[b] += normal;
        sums[c] += normal;
    }
    for (size_t i = 0; i < sums.size(); ++i) _normals[i] = sums[i].normalized();
    Changed();
}

void Mesh::Changed() {
    // An empty mesh gets bounds of zero size at the origin.
    _min = _max = Vector3::zero();
    if (!_vertices.empty()) {
        _min = _max = _vertices.front();
        for (const Vector3& v : _vertices) {
            _min = {std::min(_min.x, v.x), std::min(_min.y, v.y), std::min(_min.z, v.z)};
            _max = {std::max(_max.x, v.x), std::max(_max.y, v.y), std::max(_max.z, v.z)};
        }
    }
    ++_revision;
}

}  // namespace Orvane::Platform
