#pragma once

#include <vector>

#include "platform/physics/Collider.h"

class btConvexHullShape;

namespace Orvane::Platform {

// The convex hull of a set of points in the object's local frame (a die's vertices, say). Points inside the hull are
// harmless. Like every convex shape in the physics world, its collision surface sits a small margin outside the hull.
class MeshCollider : public Collider {
public:
    const std::vector<Vector3>& points() const { return _points; }
    void SetPoints(std::vector<Vector3> points);

private:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    void RemakeShape(std::unique_ptr<btCollisionShape>& shape, const Vector3& scale) const override;
    Vector3 ClosestPointInShape(const Vector3& point, const Vector3& scale) const override;
    std::unique_ptr<btConvexHullShape> CreateHull(const Vector3& scale) const;
    // Whether `hull` has exactly the points a hull made now would have.
    bool HasOwnPoints(const btConvexHullShape& hull) const;

    std::vector<Vector3> _points;
};

}  // namespace Orvane::Platform
