#pragma once

#include <memory>
#include <vector>

#include "platform/render/Mesh.h"

namespace Orvane::Platform {

// Procedural meshes, centred on the origin, every triangle facing outward. Sizes follow the usual unit primitives:
// a 1 × 1 × 1 box, a sphere of diameter 1, a capsule and a cylinder 2 high and 1 wide along y.
class MeshBuilder {
public:
    static std::shared_ptr<Mesh> Box(const Vector3& size = Vector3::one());
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
    // `height` is the whole length, caps included.
    static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24,
                                         int capRings = 8);
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
    // Flat on the x-z plane, facing up.
    static std::shared_ptr<Mesh> Plane(float width = 10.0f, float length = 10.0f);
    // Upright on the x-y plane, facing -z (toward a camera that looks along +z), as sprites do.
    static std::shared_ptr<Mesh> Quad(float width = 1.0f, float height = 1.0f);

    // A convex solid from its faces, each a polygon listed as indices into `vertices` in either turning direction;
    // every face gets its own vertices with the face's normal, so edges stay sharp. None when a face has fewer than
    // three vertices, an index is out of range, or a face has no area.
    static std::shared_ptr<Mesh> ConvexPolyhedron(const std::vector<Vector3>& vertices,
                                                  const std::vector<std::vector<int>>& faces);
};

}  // namespace Orvane::Platform
