/*
 * Checks generated meshes by their geometry instead of by fixed vertex lists. Helpers tell whether
 * a surface is closed, measure its signed volume, compare normals with winding and count the
 * triangles over a point. A closed surface may still be inside out, so solids are also checked for
 * positive volume. The last tests pass in bad faces and indices and expect a refusal or dropped
 * triangles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "platform/render/MeshBuilder.h"

namespace Orvane::Platform {
namespace {

using Key = std::tuple<long, long, long>;
// Corners that meet in space may be separate vertices with slightly different floats. Rounding to
// 1/10000 gives them one key: 0.5 and 0.50001 both become 5000.
Key Quantized(const Vector3& v) {
    return {std::lround(v.x * 1e4f), std::lround(v.y * 1e4f), std::lround(v.z * 1e4f)};
}

// Every directed edge (by position) is matched by the same edge the other way round: the surface is closed and its
// triangles agree on which side is out.
bool IsClosed(const Mesh& mesh) {
    // Counts how often each directed edge occurs. The (k + 1) % 3 below closes the triangle,
    // pairing corner 2 with corner 0.
    std::map<std::pair<Key, Key>, int> edges;
    const auto& t = mesh.triangles();
    const auto& v = mesh.vertices();
    for (size_t i = 0; i < t.size(); i += 3)
        for (int k = 0; k < 3; ++k) ++edges[{Quantized(v[t[i + k]]), Quantized(v[t[i + (k + 1) % 3]])}];
    // Both directions must occur equally often, not just once. An edge whose ends share a key is
    // its own reverse and passes.
    for (const auto& [edge, count] : edges) {
        auto reverse = edges.find({edge.second, edge.first});
        if (reverse == edges.end() || reverse->second != count) return false;
    }
    return true;
}

// Signed volume by the divergence theorem: positive when the triangles face outward.
float Volume(const Mesh& mesh) {
    float volume = 0;
    const auto& t = mesh.triangles();
    const auto& v = mesh.vertices();
    // Each triangle forms a tetrahedron with the origin, worth a sixth of the triple product.
    // Parts outside the solid cancel out, which holds only for a closed surface.
    for (size_t i = 0; i < t.size(); i += 3)
        volume += Vector3::Dot(v[t[i]], Vector3::Cross(v[t[i + 1]], v[t[i + 2]])) / 6.0f;
    return volume;
}

// Every vertex normal is unit length and on the side its triangles face.
bool NormalsAgreeWithWinding(const Mesh& mesh) {
    const auto& t = mesh.triangles();
    const auto& v = mesh.vertices();
    const auto& n = mesh.normals();
    for (size_t i = 0; i < t.size(); i += 3) {
        // The cross product of two sides points where the winding faces. A triangle without area
        // gives zero and fails the <= 0 test below.
        const Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        for (int k = 0; k < 3; ++k) {
            if (std::fabs(n[t[i + k]].magnitude() - 1) > 1e-3f || Vector3::Dot(face, n[t[i + k]]) <= 0) return false;
        }
    }
    return true;
}

TEST(RenderMeshBuilderTest, SolidsAreClosedFaceOutwardAndHaveTheirVolume) {
    const float pi = Mathf::PI;
    struct Case {
        const char* name;
        std::function<std::shared_ptr<Mesh>()> build;
        // The tolerance is a fraction of the volume, because flat facets enclose a little less
        // than the round shape they follow.
        float volume, tolerance;
    };
    // The capsule's height of 2 includes its caps: with radius 0.5 a cylinder of height 1 remains,
    // so the volume is about 0.785 + 0.524 = 1.309.
    const Case cases[] = {
        {"box", [] { return MeshBuilder::Box({2, 3, 4}); }, 24, 1e-3f},
        {"sphere", [] { return MeshBuilder::Sphere(0.5f, 48, 32); }, 4.0f / 3 * pi * 0.125f, 0.01f},
        {"capsule", [] { return MeshBuilder::Capsule(0.5f, 2, 48, 16); },
         pi * 0.25f * 1 + 4.0f / 3 * pi * 0.125f, 0.02f},
        {"cylinder", [] { return MeshBuilder::Cylinder(0.5f, 2, 64); }, pi * 0.25f * 2, 0.01f},
    };
    for (const Case& c : cases) {
        const std::shared_ptr<Mesh> mesh = c.build();
        ASSERT_NE(mesh, nullptr) << c.name;
        EXPECT_TRUE(IsClosed(*mesh)) << c.name;
        EXPECT_TRUE(NormalsAgreeWithWinding(*mesh)) << c.name;
        EXPECT_NEAR(Volume(*mesh), c.volume, c.volume * c.tolerance) << c.name;
        EXPECT_EQ(mesh->uv().size(), mesh->vertices().size()) << c.name;
    }
}

// How many triangles cover the point (u, v) of the plane spanned by the axes `a` and `b`.
int Coverage(const Mesh& mesh, int a, int b, float u, float v) {
    const auto& t = mesh.triangles();
    const auto& p = mesh.vertices();
    int count = 0;
    for (size_t i = 0; i < t.size(); i += 3) {
        float signs[3];
        for (int k = 0; k < 3; ++k) {
            const Vector3& from = p[t[i + k]];
            const Vector3& to = p[t[i + (k + 1) % 3]];
            // Tells on which side of the edge the point lies: positive on one, negative on the
            // other, zero on the line itself.
            signs[k] = (to[a] - from[a]) * (v - from[b]) - (to[b] - from[b]) * (u - from[a]);
        }
        // Either all-positive or all-negative counts, since the winding may look reversed along
        // the chosen axes. A point exactly on an edge counts for no triangle, so callers must
        // avoid edges.
        if ((signs[0] > 0 && signs[1] > 0 && signs[2] > 0) || (signs[0] < 0 && signs[1] < 0 && signs[2] < 0)) ++count;
    }
    return count;
}

TEST(RenderMeshBuilderTest, PlaneFacesUpAndQuadFacesTheCameraSideOverTheirWholeArea) {
    struct Case {
        std::shared_ptr<Mesh> mesh;
        Vector3 facing;
        int a, b;  // the axes of the face
        float halfA, halfB;
    };
    // Plane(4, 6) lies along x and z (axes 0 and 2) with half sizes 2 and 3; Quad(1, 2) lies along
    // x and y.
    for (const Case& c : {Case{MeshBuilder::Plane(4, 6), Vector3::up(), 0, 2, 2, 3},
                          Case{MeshBuilder::Quad(1, 2), Vector3::back(), 0, 1, 0.5f, 1}}) {
        // Normals and winding can agree and still both point the wrong way, so the loop below also
        // compares every triangle with the expected side.
        EXPECT_TRUE(NormalsAgreeWithWinding(*c.mesh));
        const auto& v = c.mesh->vertices();
        const auto& t = c.mesh->triangles();
        for (size_t i = 0; i < t.size(); i += 3)
            EXPECT_GT(Vector3::Dot(Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]), c.facing), 0);
        // Points all over the face (off the diagonals) are each covered once: no gap, no overlap.
        for (float su : {-0.8f, -0.3f, 0.1f, 0.7f})
            for (float sv : {-0.75f, -0.2f, 0.35f, 0.9f})
                EXPECT_EQ(Coverage(*c.mesh, c.a, c.b, su * c.halfA, sv * c.halfB), 1) << su << " " << sv;
    }
    EXPECT_NEAR(MeshBuilder::Plane(4, 6)->boundsExtents().x, 2, 1e-6f);
    EXPECT_NEAR(MeshBuilder::Plane(4, 6)->boundsExtents().z, 3, 1e-6f);
}

// Faces listed in mixed turning directions, as hand-written tables tend to be.
struct Solid {
    const char* name;
    std::vector<Vector3> vertices;
    std::vector<std::vector<int>> faces;
    float volume;
};

std::vector<Solid> Solids() {
    std::vector<Solid> solids;
    // Four alternate corners of a cube with side 2, which enclose a third of its volume of 8.
    solids.push_back({"tetrahedron", {{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}},
                      {{0, 1, 2}, {0, 1, 3}, {0, 2, 3}, {1, 2, 3}}, 8.0f / 3});
    // Two pyramids on a square of area 2, each of height 1: 2 * (2 * 1 / 3) = 4/3.
    solids.push_back({"octahedron", {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}},
                      {{0, 2, 4}, {2, 0, 5}, {0, 3, 4}, {3, 0, 5}, {1, 2, 4}, {1, 2, 5}, {1, 3, 4}, {3, 1, 5}},
                      4.0f / 3});
    // A pentagonal prism: two five-sided faces and five quads.
    Solid prism{"pentagonal prism", {}, {{0, 1, 2, 3, 4}, {9, 8, 7, 6, 5}}, 0};
    // Bottom corners become vertices 0 to 4 and top corners 5 to 9, which the face indices rely
    // on.
    for (int level = 0; level < 2; ++level)
        for (int i = 0; i < 5; ++i) {
            const float angle = 2 * Mathf::PI * static_cast<float>(i) / 5;
            prism.vertices.push_back({std::cos(angle), static_cast<float>(level), std::sin(angle)});
        }
    // The remainder wraps the last side round to the first: i = 4 gives {4, 0, 5, 9}.
    for (int i = 0; i < 5; ++i) prism.faces.push_back({i, (i + 1) % 5, (i + 1) % 5 + 5, i + 5});
    // Five triangles of area sin(72°) / 2 make the base, about 2.378 in all, and the height is 1.
    prism.volume = 2.5f * std::sin(2 * Mathf::PI / 5);
    solids.push_back(prism);
    return solids;
}

TEST(RenderMeshBuilderTest, ABoxsTopRunsItsTextureAlongXAndZ) {
    const std::shared_ptr<Mesh> box = MeshBuilder::Box({2, 1, 4});
    int top = 0;
    for (size_t i = 0; i < box->vertices().size(); ++i) {
        // Keeps only vertices whose normal points up, which leaves the top face.
        if (box->normals()[i].y < 0.99f) continue;
        ++top;
        const Vector3& p = box->vertices()[i];
        const Vector2& uv = box->uv()[i];
        // Each texture axis follows one of x and z across the whole face.
        const bool uAlongX = std::abs(std::abs(uv.x - 0.5f) * 2 - std::abs(p.x)) < 1e-5f;
        // z runs from -2 to 2, so uv.y = 1 gives 0.5 * 4 = 2 = |p.z|. The absolute values accept a
        // texture running either way along the axis.
        const bool vAlongZ = std::abs(std::abs(uv.y - 0.5f) * 4 - std::abs(p.z)) < 1e-5f;
        EXPECT_TRUE(uAlongX && vAlongZ) << p.x << ", " << p.z << " -> " << uv.x << ", " << uv.y;
    }
    // One quad's corners; this also shows that the loop did check something.
    EXPECT_EQ(top, 4);
}

TEST(RenderMeshBuilderTest, ConvexPolyhedraHaveOneFlatNormalPerFaceAndFaceOutward) {
    for (const Solid& solid : Solids()) {
        const std::shared_ptr<Mesh> mesh = MeshBuilder::ConvexPolyhedron(solid.vertices, solid.faces);
        ASSERT_NE(mesh, nullptr) << solid.name;
        EXPECT_TRUE(IsClosed(*mesh)) << solid.name;
        EXPECT_TRUE(NormalsAgreeWithWinding(*mesh)) << solid.name;
        EXPECT_NEAR(Volume(*mesh), solid.volume, 1e-3f) << solid.name;
        // All triangles of a face must share one normal, and no two faces of these solids point
        // the same way, so distinct normals count faces.
        std::set<Key> normals;
        for (const Vector3& normal : mesh->normals()) normals.insert(Quantized(normal));
        EXPECT_EQ(normals.size(), solid.faces.size()) << solid.name;
        size_t corners = 0;
        for (const auto& face : solid.faces) corners += face.size();
        // Faces share no vertices, since each needs its own normal at a corner. The prism has 2 *
        // 5 + 5 * 4 = 30.
        EXPECT_EQ(mesh->vertices().size(), corners) << solid.name;
    }
}

TEST(RenderMeshBuilderTest, MalformedPolyhedraAreRefused) {
    const std::vector<Vector3> corners = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const std::vector<std::vector<int>> good = {{0, 1, 2}, {0, 1, 3}, {0, 2, 3}, {1, 2, 3}};
    EXPECT_NE(MeshBuilder::ConvexPolyhedron(corners, good), nullptr);
    // Each list spoils the good one in a single way: an index past the four corners, a face with
    // two corners, a face repeating one corner, and a missing face that leaves the solid open.
    for (const auto& faces : {std::vector<std::vector<int>>{{0, 1, 2}, {0, 1, 3}, {0, 2, 3}, {1, 2, 4}},
                              std::vector<std::vector<int>>{{0, 1, 2}, {0, 1, 3}, {0, 2, 3}, {1, 2}},
                              std::vector<std::vector<int>>{{0, 1, 2}, {0, 1, 3}, {0, 2, 3}, {1, 1, 1}},
                              std::vector<std::vector<int>>{{0, 1, 2}, {0, 1, 3}, {0, 2, 3}}}) {
        EXPECT_EQ(MeshBuilder::ConvexPolyhedron(corners, faces), nullptr);
    }
}

TEST(RenderMeshBuilderTest, GeometryWithBadIndicesDropsThoseTrianglesAndChangesBumpTheRevision) {
    Mesh mesh;
    const uint32_t before = mesh.revision();
    // The indices read as (0, 1, 2), (0, 1, 7) and a lone 2. With three vertices 7 is out of range
    // and the last group is incomplete, so only the first triangle stays.
    mesh.SetGeometry({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {}, {}, {0, 1, 2, 0, 1, 7, 2});
    EXPECT_EQ(mesh.triangles(), (std::vector<uint32_t>{0, 1, 2}));
    // No normals were passed in, so the mesh has to supply one per vertex.
    EXPECT_EQ(mesh.normals().size(), 3u);
    EXPECT_GT(mesh.revision(), before);
    mesh.RecalculateNormals();
    // The corners turn from +x to +y, and the cross product of those two sides points along +z.
    EXPECT_NEAR(mesh.normals()[0].z, 1, 1e-6f);
}

}  // namespace
}  // namespace Orvane::Platform
