#include "platform/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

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
