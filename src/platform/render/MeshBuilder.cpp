/*
 * Makes the vertices and triangles of the basic solids and packs them into meshes. Each builder
 * fills a local Geometry and, on success, ends with Build(), which empties it. Flat faces go
 * through AddFlatPolygon, which gives them vertices of their own; round surfaces go through
 * AddRevolution, which turns a profile around y and has StitchGrid join the rings. The callers
 * need not care for turning direction: flat faces are turned away from an inner point, smooth
 * triangles along their normals.
 */
#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace Orvane::Platform {

namespace {
// Collects geometry and keeps every triangle facing the way it should.
class Geometry {
public:
    // A flat convex polygon facing away from `inside`.
    bool AddFlatPolygon(const std::vector<Vector3>& points, const Vector3& inside) {
        // Summing the cross products of neighbouring corners gives a vector along the face's
        // normal, twice its area long, wherever the origin lies.
        Vector3 normal;
        Vector3 center;
        for (size_t i = 0; i < points.size(); ++i) {
            normal += Vector3::Cross(points[i], points[(i + 1) % points.size()]);
            center += points[i];
        }
        center = center / static_cast<float>(points.size());
        // Nothing has been stored yet, so a face without area leaves the geometry as it was.
        if (normal.magnitude() < 1e-8f) return false;
        std::vector<Vector3> ordered = points;
        // Corners and normal are flipped together, so that the triangles' turning direction still
        // agrees with the stored normal.
        if (Vector3::Dot(normal, center - inside) < 0) {
            std::reverse(ordered.begin(), ordered.end());
            normal = -normal;
        }
        normal = normal.normalized();
        // Texture coordinates from the face's own plane, fitted to 0..1.
        const Vector3 tangent = (ordered[1] - ordered[0]).normalized();
        const Vector3 bitangent = Vector3::Cross(normal, tangent);
        float minU = 1e30f, maxU = -1e30f, minV = 1e30f, maxV = -1e30f;
        for (const Vector3& p : ordered) {
            minU = std::min(minU, Vector3::Dot(p, tangent));
            maxU = std::max(maxU, Vector3::Dot(p, tangent));
            minV = std::min(minV, Vector3::Dot(p, bitangent));
            maxV = std::max(maxV, Vector3::Dot(p, bitangent));
        }
        // The lower limit prevents a division by zero below. A face reaching from -1 to 3 along
        // the tangent has a span of 4, so a corner at 0 gets (0 + 1) / 4 = 0.25.
        const float spanU = std::max(maxU - minU, 1e-6f), spanV = std::max(maxV - minV, 1e-6f);
        const auto first = static_cast<uint32_t>(_vertices.size());
        for (const Vector3& p : ordered) {
            _vertices.push_back(p);
            _normals.push_back(normal);
            _uv.emplace_back((Vector3::Dot(p, tangent) - minU) / spanU, (Vector3::Dot(p, bitangent) - minV) / spanV);
        }
        // A fan around the first corner, which relies on the polygon being convex: four corners
        // give (0, 1, 2) and (0, 2, 3), counted from `first`.
        for (uint32_t i = 1; i + 1 < ordered.size(); ++i) {
            _triangles.insert(_triangles.end(), {first, first + i, first + i + 1});
        }
        return true;
    }

    uint32_t AddVertex(const Vector3& position, const Vector3& normal, const Vector2& uv) {
        _vertices.push_back(position);
        _normals.push_back(normal);
        _uv.push_back(uv);
        return static_cast<uint32_t>(_vertices.size() - 1);
    }

    // A triangle of smooth vertices, turned to face along their normals; a degenerate one is left out.
    void AddSmoothTriangle(uint32_t a, uint32_t b, uint32_t c) {
        const Vector3 face = Vector3::Cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]);
        // This drops the collapsed half of each quad at a pole, where two corners share one
        // position.
        if (face.sqrMagnitude() < 1e-14f) return;
        const Vector3 along = _normals[a] + _normals[b] + _normals[c];
        if (Vector3::Dot(face, along) < 0) std::swap(b, c);
        _triangles.insert(_triangles.end(), {a, b, c});
    }

    // Rows of vertices from `rows` (each ring of `columns + 1`, the last repeating the first for the texture seam),
    // joined into quads.
    void StitchGrid(uint32_t first, int rows, int columns) {
        // With 3 columns the stride is 4: the quad at row 1, column 2 has a = 6, b = 7, c = 11 and
        // d = 10, counted from `first`.
        const auto stride = static_cast<uint32_t>(columns + 1);
        for (int row = 0; row + 1 < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const uint32_t a = first + static_cast<uint32_t>(row) * stride + static_cast<uint32_t>(column);
                const uint32_t b = a + 1, c = a + stride + 1, d = a + stride;
                AddSmoothTriangle(a, b, c);
                AddSmoothTriangle(a, c, d);
            }
        }
    }

    std::shared_ptr<Mesh> Build(std::string name) {
        auto mesh = std::make_shared<Mesh>(std::move(name));
        mesh->SetGeometry(std::move(_vertices), std::move(_normals), std::move(_uv), std::move(_triangles));
        return mesh;
    }

private:
    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uv;
    std::vector<uint32_t> _triangles;
};

// Rings around y of a surface of revolution: each profile point is (radius, height); normals come with the profile.
void AddRevolution(Geometry& geometry, const std::vector<Vector2>& profile, const std::vector<Vector2>& profileNormals,
                   int segments) {
    // Both lists need the same length, and at least two points: the texture's v divides by the
    // number of points less one.
    uint32_t first = 0;
    for (size_t row = 0; row < profile.size(); ++row) {
        // One vertex more than segments: the last lies where the first does but has u = 1 instead
        // of 0, so the last quad doesn't run the texture backwards. 24 segments give 25 vertices a
        // ring.
        for (int column = 0; column <= segments; ++column) {
            const float angle = 2.0f * Mathf::PI * static_cast<float>(column) / static_cast<float>(segments);
            const float c = std::cos(angle), s = std::sin(angle);
            const Vector3 position{profile[row].x * c, profile[row].y, profile[row].x * s};
            const Vector3 normal = Vector3(profileNormals[row].x * c, profileNormals[row].y, profileNormals[row].x * s);
            const Vector2 uv{static_cast<float>(column) / static_cast<float>(segments),
                             static_cast<float>(row) / static_cast<float>(profile.size() - 1)};
            const uint32_t index = geometry.AddVertex(position, normal.normalized(), uv);
            if (row == 0 && column == 0) first = index;
        }
    }
    geometry.StitchGrid(first, static_cast<int>(profile.size()), segments);
}

std::vector<Vector3> Circle(float radius, float height, int segments) {
    std::vector<Vector3> points;
    for (int i = 0; i < segments; ++i) {
        const float angle = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
        points.emplace_back(radius * std::cos(angle), height, radius * std::sin(angle));
    }
    return points;
}
}  // namespace

std::shared_ptr<Mesh> MeshBuilder::Box(const Vector3& size) {
    const Vector3 h = size * 0.5f;
    Geometry geometry;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            // The top and bottom faces run their texture along x and z, so that a texture scaled by the box's x and z
            // scale keeps its density on a stretched floor.
            const int u = axis == 1 ? 0 : (axis + 1) % 3, v = axis == 1 ? 2 : (axis + 2) % 3;
            std::vector<Vector3> corners;
            // The corners go round the face, not across it. For size (2, 1, 4), axis 0 and side 1
            // they have x = 1, y = ±0.5 and z = ±2.
            for (auto [su, sv] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}) {
                Vector3 p;
                p[axis] = side * h[axis];
                p[u] = su * h[u];
                p[v] = sv * h[v];
                corners.push_back(p);
            }
            geometry.AddFlatPolygon(corners, Vector3::zero());
        }
    }
    return geometry.Build("Box");
}

std::shared_ptr<Mesh> MeshBuilder::Sphere(float radius, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    std::vector<Vector2> profile, normals;
    for (int ring = 0; ring <= rings; ++ring) {
        // The angle climbs from -90 to 90 degrees; with 16 rings, ring 8 is the equator.
        const float angle = Mathf::PI * (static_cast<float>(ring) / static_cast<float>(rings) - 0.5f);
        // Exactly on the axis at the poles, so the pole rings close up.
        const bool pole = ring == 0 || ring == rings;
        profile.emplace_back(pole ? 0.0f : radius * std::cos(angle), radius * std::sin(angle));
        normals.emplace_back(std::cos(angle), std::sin(angle));
    }
    Geometry geometry;
    AddRevolution(geometry, profile, normals, segments);
    return geometry.Build("Sphere");
}

std::shared_ptr<Mesh> MeshBuilder::Capsule(float radius, float height, int segments, int capRings) {
    segments = std::max(segments, 3);
    capRings = std::max(capRings, 1);
    // Half the straight part: radius 0.5 and height 2 give 0.5, so the caps are centred at y =
    // ±0.5 and end at ±1. A height below the diameter leaves no straight part, only a sphere of
    // the given radius.
    const float halfBody = std::max(height * 0.5f - radius, 0.0f);
    std::vector<Vector2> profile, normals;
    for (int cap = 0; cap < 2; ++cap) {
        const float center = cap == 0 ? -halfBody : halfBody;
        for (int ring = 0; ring <= capRings; ++ring) {
            const float t = static_cast<float>(ring) / static_cast<float>(capRings);
            // The lower cap runs from -90 to 0 degrees, the upper from 0 to 90. Both include their
            // widest ring, and StitchGrid joins those two into the straight side.
            const float angle = Mathf::PI * 0.5f * (cap == 0 ? t - 1.0f : t);
            const bool pole = (cap == 0 && ring == 0) || (cap == 1 && ring == capRings);
            profile.emplace_back(pole ? 0.0f : radius * std::cos(angle), center + radius * std::sin(angle));
            normals.emplace_back(std::cos(angle), std::sin(angle));
        }
    }
    Geometry geometry;
    AddRevolution(geometry, profile, normals, segments);
    return geometry.Build("Capsule");
}

std::shared_ptr<Mesh> MeshBuilder::Cylinder(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    const float h = height * 0.5f;
    Geometry geometry;
    // The side's normals point straight out; the lids bring their own vertices, which keeps the
    // rim sharp.
    AddRevolution(geometry, {{radius, -h}, {radius, h}}, {{1, 0}, {1, 0}}, segments);
    geometry.AddFlatPolygon(Circle(radius, h, segments), Vector3::zero());
    geometry.AddFlatPolygon(Circle(radius, -h, segments), Vector3::zero());
    return geometry.Build("Cylinder");
}

std::shared_ptr<Mesh> MeshBuilder::Plane(float width, float length) {
    const float w = width * 0.5f, l = length * 0.5f;
    Geometry geometry;
    // The plane goes through the origin, so a point below it serves as the inside. As listed the
    // corners face down, and AddFlatPolygon reverses them.
    geometry.AddFlatPolygon({{-w, 0, -l}, {w, 0, -l}, {w, 0, l}, {-w, 0, l}}, Vector3::down());
    return geometry.Build("Plane");
}

std::shared_ptr<Mesh> MeshBuilder::Quad(float width, float height) {
    const float w = width * 0.5f, h = height * 0.5f;
    Geometry geometry;
    // Vertices are added one by one to fix the texture's direction: (0, 0) at the bottom left, (1,
    // 1) at the top right.
    const Vector3 normal = Vector3::back();
    const uint32_t bottomLeft = geometry.AddVertex({-w, -h, 0}, normal, {0, 0});
    const uint32_t topLeft = geometry.AddVertex({-w, h, 0}, normal, {0, 1});
    const uint32_t topRight = geometry.AddVertex({w, h, 0}, normal, {1, 1});
    const uint32_t bottomRight = geometry.AddVertex({w, -h, 0}, normal, {1, 0});
    geometry.AddSmoothTriangle(bottomLeft, topLeft, topRight);
    geometry.AddSmoothTriangle(bottomLeft, topRight, bottomRight);
    return geometry.Build("Quad");
}

std::shared_ptr<Mesh> MeshBuilder::ConvexPolyhedron(const std::vector<Vector3>& vertices,
                                                    const std::vector<std::vector<int>>& faces) {
    if (vertices.empty() || faces.size() < 4) return nullptr;
    Vector3 center;
    // The average of the vertices lies within a convex solid, so each face can be turned away from
    // it.
    for (const Vector3& v : vertices) center += v;
    center = center / static_cast<float>(vertices.size());
    Geometry geometry;
    for (const std::vector<int>& face : faces) {
        // One bad face gives up the whole mesh, as leaving it out would open a hole.
        if (face.size() < 3) return nullptr;
        std::vector<Vector3> points;
        for (int index : face) {
            if (index < 0 || static_cast<size_t>(index) >= vertices.size()) return nullptr;
            points.push_back(vertices[static_cast<size_t>(index)]);
        }
        if (!geometry.AddFlatPolygon(points, center)) return nullptr;
    }
    return geometry.Build("ConvexPolyhedron");
}

}  // namespace Orvane::Platform
