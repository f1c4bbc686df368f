#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/resources/Asset.h"

namespace Orvane::Platform {

// Triangles with per-vertex positions, normals and texture coordinates. A triangle (a, b, c) faces the side its
// normal cross(b - a, c - a) points to: seen from there, in this left-handed world, it turns clockwise. Shared by
// std::shared_ptr between the renderers that draw it; every change bumps revision() so backends upload it again.
class Mesh final : public Asset {
public:
    explicit Mesh(std::string name = "Mesh") : Asset(std::move(name)) {}

    const std::vector<Vector3>& vertices() const { return _vertices; }
    const std::vector<Vector3>& normals() const { return _normals; }
    const std::vector<Vector2>& uv() const { return _uv; }
    const std::vector<uint32_t>& triangles() const { return _triangles; }
    size_t triangleCount() const { return _triangles.size() / 3; }

    // Normals and texture coordinates missing for some vertices read as up and (0, 0).
    void SetGeometry(std::vector<Vector3> vertices, std::vector<Vector3> normals, std::vector<Vector2> uv,
                     std::vector<uint32_t> triangles);
    // Smooth normals: each vertex gets the area-weighted average of its triangles' normals.
    void RecalculateNormals();

    // Axis-aligned bounds in the mesh's own space.
    Vector3 boundsCenter() const { return (_min + _max) * 0.5f; }
    Vector3 boundsExtents() const { return (_max - _min) * 0.5f; }
    uint32_t revision() const { return _revision; }

private:
    void Changed();

    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uv;
    std::vector<uint32_t> _triangles;
    Vector3 _min, _max;
    uint32_t _revision = 0;
};

}  // namespace Orvane::Platform
