#pragma once

#include "platform/nav/NavMeshGeometry.h"

namespace Orvane::Platform {

class GameObject;

// The static, solid colliders on `root` and its active descendants, as triangles: boxes exactly, convex meshes by
// their hull, spheres and capsules by their bounding box. A collider that moves with an enabled Rigidbody on its
// object or above it is not static; triggers and disabled colliders are left out. `colliderCount` receives how many
// were used.
NavMeshGeometry CollectStaticColliderGeometry(const GameObject& root, int* colliderCount = nullptr);

}  // namespace Orvane::Platform
