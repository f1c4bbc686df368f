/*
 * Builds the solid of a die in three layers: hull vertices, then flat polygons with outward
 * normals, then the values with the points where each is drawn. MakeDicePolyhedron picks a builder
 * by face count, and the builder works in whatever coordinates suit its shape before Resize brings
 * the result to the asked size. Polygons name vertices by index and values name polygons by index,
 * so the order in which a builder appends them is part of the result. The solids are centred on
 * the origin, which the search for faces and the scaling both rely on.
 */
#include "content/DicePolyhedra.h"

#include <algorithm>
#include <cmath>

namespace Orvane::Content {

using Platform::Vector3;

namespace {
constexpr float PI = 3.14159265358979f;
constexpr int COIN_SIDES = 24;
constexpr float COIN_THICKNESS = 0.24f;  // of the diameter
// How far a drawing sits out of its polygon on the finished die (past the face plates, so that its sprite shows), and
// where a four-sided die draws its value between polygon centre and vertex.
constexpr float MARKER_OFFSET = 0.008f;
constexpr float TETRA_ICON_TOWARD_VERTEX = 0.45f;
constexpr float TETRA_MARKER_AT_VERTEX = 0.9f;

// The polygon of the hull whose outward normal is `normal`: every vertex furthest along it, in turning order.
DicePolyhedron::Polygon PolygonFacing(const std::vector<Vector3>& vertices, const Vector3& normal) {
    float furthest = -1e30f;
    for (const Vector3& v : vertices) furthest = std::max(furthest, Vector3::Dot(v, normal));
    DicePolyhedron::Polygon polygon;
    // The tolerance takes in corners that differ only by rounding. It suits the builders'
    // coordinates of about one unit, so this runs before Resize. On the cube, the up normal gives
    // 1 for four corners and -1 for the rest.
    for (int i = 0; i < static_cast<int>(vertices.size()); ++i)
        if (Vector3::Dot(vertices[static_cast<size_t>(i)], normal) > furthest - 1e-4f) polygon.indices.push_back(i);
    for (int i : polygon.indices) polygon.center += vertices[static_cast<size_t>(i)];
    polygon.center = polygon.center / static_cast<float>(polygon.indices.size());
    polygon.normal = normal.normalized();
    // The two axes span the polygon's plane, with the first corner found at angle 0. Sorting by
    // angle around the centre then gives the outline; a corner at half a turn may land at either
    // end of the list through rounding, but the cyclic order stays the same.
    const Vector3 axisU = (vertices[static_cast<size_t>(polygon.indices[0])] - polygon.center).normalized();
    const Vector3 axisV = Vector3::Cross(polygon.normal, axisU);
    std::sort(polygon.indices.begin(), polygon.indices.end(), [&](int a, int b) {
        const Vector3 da = vertices[static_cast<size_t>(a)] - polygon.center;
        const Vector3 db = vertices[static_cast<size_t>(b)] - polygon.center;
        return std::atan2(Vector3::Dot(da, axisV), Vector3::Dot(da, axisU)) <
               std::atan2(Vector3::Dot(db, axisV), Vector3::Dot(db, axisU));
    });
    return polygon;
}

// For corners already listed in turning order, when the normal is not known beforehand. Needs at
// least three indices, the first three not in one line.
DicePolyhedron::Polygon PolygonOf(const std::vector<Vector3>& vertices, std::vector<int> indices) {
    DicePolyhedron::Polygon polygon;
    for (int i : indices) polygon.center += vertices[static_cast<size_t>(i)];
    polygon.center = polygon.center / static_cast<float>(indices.size());
    const Vector3 a = vertices[static_cast<size_t>(indices[1])] - vertices[static_cast<size_t>(indices[0])];
    const Vector3 b = vertices[static_cast<size_t>(indices[2])] - vertices[static_cast<size_t>(indices[0])];
    Vector3 normal = Vector3::Cross(a, b).normalized();
    // The origin lies inside the solid, so an outward normal points the same way as the polygon's
    // centre. Only the normal is flipped; the indices keep the order given.
    if (Vector3::Dot(normal, polygon.center) < 0) normal = -normal;
    polygon.normal = normal;
    polygon.indices = std::move(indices);
    return polygon;
}

// Scales the solid so that its furthest vertex lies `size` / 2 from the centre, then lifts every drawing just off its
// polygon (by the same distance whatever the size) so that its sprite shows.
void Resize(DicePolyhedron& out, float size) {
    float radius = 0;
    for (const Vector3& v : out.vertices) radius = std::max(radius, v.magnitude());
    // A cube with corners at 1 is 1.732 from centre to corner, so size 1 gives a factor of 0.289
    // and an edge of 0.577: the size is the corner-to-corner span, not the edge.
    const float factor = 0.5f * size / radius;
    for (Vector3& v : out.vertices) v = v * factor;
    for (DicePolyhedron::Polygon& polygon : out.polygons) polygon.center = polygon.center * factor;
    for (DicePolyhedron::Value& value : out.values) {
        value.marker = value.marker * factor;
        // The marker of a four-sided die belongs to three polygons and sits near a vertex inside
        // the solid, so it has no single face to be lifted from.
        if (value.polygons.size() == 1) value.marker += value.normal * MARKER_OFFSET;
        // Icon i lies on the polygon named by entry i of the value's polygon list, so both lists
        // must keep the same length and order.
        for (size_t i = 0; i < value.icons.size(); ++i)
            value.icons[i] =
                value.icons[i] * factor + out.polygons[static_cast<size_t>(value.polygons[i])].normal * MARKER_OFFSET;
    }
}

// Needs all the vertices in place. Polygon k comes from normal k, which also settles the numbering
// of the values.
void FromNormals(DicePolyhedron& out, const std::vector<Vector3>& normals) {
    for (const Vector3& n : normals) out.polygons.push_back(PolygonFacing(out.vertices, n));
}

// One value per polygon, its marker on the polygon's centre.
void ValuePerPolygon(DicePolyhedron& out, size_t count) {
    for (size_t k = 0; k < count; ++k) {
        const DicePolyhedron::Polygon& polygon = out.polygons[k];
        out.values.push_back({polygon.center, polygon.normal, {static_cast<int>(k)}, {polygon.center}});
    }
}

void Coin(DicePolyhedron& out) {
    const float half = COIN_THICKNESS * 0.5f;
    for (int i = 0; i < COIN_SIDES; ++i) {
        const float angle = 2 * PI * static_cast<float>(i) / COIN_SIDES;
        // Even indices form the upper rim and odd ones the lower.
        out.vertices.push_back({0.5f * std::cos(angle), half, 0.5f * std::sin(angle)});
        out.vertices.push_back({0.5f * std::cos(angle), -half, 0.5f * std::sin(angle)});
    }
    // The two flat sides come first because only the first two polygons get a value.
    std::vector<Vector3> normals = {Vector3::up(), Vector3::down()};
    for (int i = 0; i < COIN_SIDES; ++i) {
        // The half step aims each normal midway between two corners: side 0 faces 7.5 degrees,
        // between the corners at 0 and 15, so four vertices tie as furthest.
        const float angle = 2 * PI * (static_cast<float>(i) + 0.5f) / COIN_SIDES;
        normals.push_back({std::cos(angle), 0, std::sin(angle)});
    }
    FromNormals(out, normals);
    ValuePerPolygon(out, 2);
}

// The value of a four-sided die is read at the top vertex; each value is drawn near its vertex on the three faces
// around it.
void Tetrahedron(DicePolyhedron& out) {
    // Alternate corners of a cube, all equally far from each other and from the origin.
    out.vertices = {{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}};
    std::vector<Vector3> normals;
    // The face opposite a vertex looks straight away from it, so polygon k lies opposite vertex k,
    // as the loop below needs.
    for (const Vector3& v : out.vertices) normals.push_back(-v.normalized());
    FromNormals(out, normals);
    for (size_t k = 0; k < out.vertices.size(); ++k) {
        const Vector3 vertex = out.vertices[k];
        DicePolyhedron::Value value{vertex * TETRA_MARKER_AT_VERTEX, vertex.normalized(), {}, {}};
        for (size_t j = 0; j < out.polygons.size(); ++j) {
            if (j == k) continue;  // polygon k lies opposite vertex k
            const DicePolyhedron::Polygon& polygon = out.polygons[j];
            value.polygons.push_back(static_cast<int>(j));
            // Vertex and centre both lie in the polygon's plane, so the point between them does
            // too. For vertex (1, 1, 1) on polygon 1, centred at (-0.333, 0.333, 0.333), the icon
            // lands at (0.267, 0.633, 0.633).
            value.icons.push_back(polygon.center + (vertex - polygon.center) * TETRA_ICON_TOWARD_VERTEX);
        }
        out.values.push_back(std::move(value));
    }
}

void Cube(DicePolyhedron& out) {
    // Each bit of i picks the sign of one axis: 5 gives (1, -1, 1).
    for (int i = 0; i < 8; ++i)
        out.vertices.push_back({i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f});
    FromNormals(
        out, {Vector3::up(), Vector3::down(), Vector3::right(), Vector3::left(), Vector3::forward(), Vector3::back()});
    ValuePerPolygon(out, 6);
}

void Octahedron(DicePolyhedron& out) {
    out.vertices = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    std::vector<Vector3> normals;
    // These normals are not unit length, which PolygonFacing allows: (1, 1, 1) gives 1 for its
    // three corners and -1 for the others.
    for (int i = 0; i < 8; ++i) normals.push_back({i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f});
    FromNormals(out, normals);
    ValuePerPolygon(out, 8);
}

// Two apexes and two rings of five; the apex height makes every kite planar.
void Trapezohedron(DicePolyhedron& out) {
    const float ring = 0.1f;
    const float cos36 = std::cos(PI / 5);
    // On a flat kite the height falls evenly with the distance from the axis: 0.947 at the apex,
    // 0.1 at 0.809 (midway between the two upper corners) and -0.1 at the lower corner at 1.
    const float apex = ring * (1 + cos36) / (1 - cos36);
    out.vertices = {{0, apex, 0}, {0, -apex, 0}};
    for (int k = 0; k < 5; ++k) {
        const float upper = 2 * PI * static_cast<float>(k) / 5;
        const float lower = upper + PI / 5;
        out.vertices.push_back({std::cos(upper), ring, std::sin(upper)});
        out.vertices.push_back({std::cos(lower), -ring, std::sin(lower)});
    }
    // The rings alternate after the two apexes: upper corners at 2, 4 to 10, lower ones at 3, 5 to
    // 11. The remainder closes the ring, so k + 1 = 5 leads back to the first.
    const auto upperAt = [](int k) { return 2 + 2 * (k % 5); };
    const auto lowerAt = [](int k) { return 3 + 2 * (k % 5); };
    for (int k = 0; k < 5; ++k)
        out.polygons.push_back(PolygonOf(out.vertices, {0, upperAt(k), lowerAt(k), upperAt(k + 1)}));
    for (int k = 0; k < 5; ++k)
        out.polygons.push_back(PolygonOf(out.vertices, {1, lowerAt(k), upperAt(k + 1), lowerAt(k + 1)}));
    ValuePerPolygon(out, 10);
}

void Dodecahedron(DicePolyhedron& out) {
    const float phi = (1 + std::sqrt(5.0f)) / 2;
    const float inv = 1 / phi;
    for (int i = 0; i < 8; ++i)
        out.vertices.push_back({i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f});
    // With the eight cube corners this makes 20 vertices, all at distance 1.732, since 0.618
    // squared plus 1.618 squared is 3.
    for (int i = 0; i < 4; ++i) {
        const float a = i & 1 ? inv : -inv;
        const float b = i & 2 ? phi : -phi;
        out.vertices.push_back({0, a, b});
        out.vertices.push_back({a, b, 0});
        out.vertices.push_back({b, 0, a});
    }
    std::vector<Vector3> normals;
    // The place of phi matters: (0, phi, 1) ties five vertices at 2.618, while (0, 1, phi) would
    // find just one.
    for (int i = 0; i < 4; ++i) {
        const float a = i & 1 ? 1.0f : -1.0f;
        const float b = i & 2 ? phi : -phi;
        normals.push_back({0, b, a});
        normals.push_back({b, a, 0});
        normals.push_back({a, 0, b});
    }
    FromNormals(out, normals);
    ValuePerPolygon(out, 12);
}
}  // namespace

bool MakeDicePolyhedron(int faceCount, float size, DicePolyhedron& out) {
    // Clears what an earlier call left, since the builders append; an unknown count thus leaves
    // the solid empty.
    out = {};
    switch (faceCount) {
        case 2: Coin(out); break;
        case 4: Tetrahedron(out); break;
        case 6: Cube(out); break;
        case 8: Octahedron(out); break;
        case 10: Trapezohedron(out); break;
        case 12: Dodecahedron(out); break;
        // Returns before Resize, which would divide by a radius of 0 on an empty solid.
        default: return false;
    }
    Resize(out, size);
    return true;
}

}  // namespace Orvane::Content
