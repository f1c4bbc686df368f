/*
 * Turns the solid colliders below a root object into navigation geometry in world space. Each
 * enabled, non-trigger collider that no enabled Rigidbody carries is posed, then added to one
 * NavMeshGeometry as eight box corners or as points for a convex hull. Boxes and meshes are worked
 * out from their own dimensions and transform. Other kinds go through bounds(), which has a size
 * only while the collider is in a physics world.
 */
#include "platform/nav/StaticColliderGeometry.h"

#include <cmath>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WorldPose.h"
#include "platform/scene/GameObject.h"

namespace Orvane::Platform {

namespace {
// Climbs from the collider's own object to the top of the hierarchy. A disabled Rigidbody is
// passed over rather than ending the search, so an enabled one higher up still counts.
bool MovesWithBody(const Collider& collider) {
    for (const GameObject* node = collider.gameObject(); node != nullptr; node = node->parent())
        for (const Rigidbody* body : node->GetComponents<Rigidbody>())
            if (body->enabled()) return true;
    return false;
}

// Where a shape's own frame is in the world, as the physics world places it: the object's pose with the shape's
// centre applied, and the size of the object's scale.
WorldPose ShapePose(const Collider& collider, const Vector3& center) {
    WorldPose pose = WorldPoseOf(*collider.transform());
    pose.position += pose.rotation * Vector3::Scale(pose.scale, center);
    // The signs go only after the centre has been offset with them: scale x -2 and centre x 1 put
    // the shape at -2 along its axis, with a size factor of 2.
    pose.scale = {std::fabs(pose.scale.x), std::fabs(pose.scale.y), std::fabs(pose.scale.z)};
    return pose;
}

std::array<Vector3, 8> BoxCorners(const Vector3& center, const Quaternion& rotation, const Vector3& half) {
    std::array<Vector3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i choose the sign on x, y and z, so corner 5 (binary 101) is (+x, -y,
        // +z).
        const Vector3 local{(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z};
        corners[i] = center + rotation * local;
    }
    return corners;
}

void AddBox(NavMeshGeometry& geometry, const BoxCollider& box) {
    const WorldPose pose = ShapePose(box, box.center());
    const Vector3 size = box.size();
    const Vector3 half = Vector3::Scale(pose.scale, {std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)}) * 0.5f;
    geometry.AddBox(BoxCorners(pose.position, pose.rotation, half));
}

void AddMesh(NavMeshGeometry& geometry, const MeshCollider& mesh) {
    const WorldPose pose = ShapePose(mesh, Vector3::zero());
    std::vector<Vector3> points;
    points.reserve(mesh.points().size());
    for (const Vector3& point : mesh.points()) points.push_back(pose.position + pose.rotation * Vector3::Scale(pose.scale, point));
    geometry.AddConvexHull(points);
}

void AddBounds(NavMeshGeometry& geometry, const Collider& collider) {
    const Bounds bounds = collider.bounds();
    // The bounds are already aligned to the world axes, so the object's rotation must not be
    // applied again.
    geometry.AddBox(BoxCorners(bounds.center, Quaternion::identity(), bounds.extents));
}
}  // namespace

NavMeshGeometry CollectStaticColliderGeometry(const GameObject& root, int* colliderCount) {
    NavMeshGeometry geometry;
    int used = 0;
    for (const Collider* collider : root.GetComponentsInChildren<Collider>()) {
        if (!collider->enabled() || collider->isTrigger() || MovesWithBody(*collider)) continue;
        if (const auto* box = dynamic_cast<const BoxCollider*>(collider)) AddBox(geometry, *box);
        else if (const auto* mesh = dynamic_cast<const MeshCollider*>(collider)) AddMesh(geometry, *mesh);
        else AddBounds(geometry, *collider);
        ++used;
    }
    if (colliderCount != nullptr) *colliderCount = used;
    return geometry;
}

}  // namespace Orvane::Platform
