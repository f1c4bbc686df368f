#include "platform/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <typeinfo>

#include "platform/physics/BulletConversions.h"

namespace Orvane::Platform {

void MeshCollider::SetPoints(std::vector<Vector3> points) {
    _points = std::move(points);
    ShapeChanged();
}

std::unique_ptr<btConvexHullShape> MeshCollider::CreateHull(const Vector3& scale) const {
    auto hull = std::make_unique<btConvexHullShape>();
    // An empty point list still gives a valid (point-sized) shape.
    if (_points.empty()) hull->addPoint(btVector3(0, 0, 0), false);
    for (const Vector3& point : _points) hull->addPoint(ToBullet(point), false);
    hull->setLocalScaling(ToBullet(scale));  // also recomputes the bounds
    return hull;
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const Vector3& scale) const { return CreateHull(scale); }

void MeshCollider::RemakeShape(std::unique_ptr<btCollisionShape>& shape, const Vector3& scale) const {
    // A die shrinking away is rescaled every step. A hull keeps its points unscaled, so taking the new scale (which
    // also recomputes its bounds) makes it the hull a new one at that scale would be, without rebuilding its points.
    auto* hull = shape != nullptr && typeid(*shape) == typeid(btConvexHullShape)
                     ? static_cast<btConvexHullShape*>(shape.get())
                     : nullptr;
    if (hull == nullptr || !HasOwnPoints(*hull)) {
        shape = CreateShape(scale);
        return;
    }
    hull->setLocalScaling(ToBullet(scale));
}

bool MeshCollider::HasOwnPoints(const btConvexHullShape& hull) const {
    const btVector3* held = hull.getUnscaledPoints();
    if (_points.empty()) return hull.getNumPoints() == 1 && held[0] == btVector3(0, 0, 0);
    if (hull.getNumPoints() != static_cast<int>(_points.size())) return false;
    for (size_t i = 0; i < _points.size(); ++i)
        if (!Vector3::SameBits(FromBullet(held[i]), _points[i])) return false;
    return true;
}

Vector3 MeshCollider::ClosestPointInShape(const Vector3& point, const Vector3& scale) const {
    const std::unique_ptr<btConvexHullShape> hull = CreateHull(scale);
    const btSphereShape probe(0);
    btGjkEpaSolver2::sResults result;
    const bool apart = btGjkEpaSolver2::Distance(hull.get(), btTransform::getIdentity(), &probe,
                                                 btTransform(btQuaternion::getIdentity(), ToBullet(point)),
                                                 btVector3(1, 0, 0), result);
    return apart ? FromBullet(result.witnesses[0]) : point;
}

}  // namespace Orvane::Platform
