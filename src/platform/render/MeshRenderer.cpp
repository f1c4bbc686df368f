/*
 * Submits the mesh with its transform and a bounding sphere in world space; a renderer without
 * triangles to draw adds nothing.
 */
#include "platform/render/MeshRenderer.h"

#include <algorithm>

#include "platform/render/RenderFrame.h"

namespace Orvane::Platform {

void MeshRenderer::AppendTo(RenderFrame& frame, const Matrix4x4& localToWorld) const {
    if (mesh == nullptr || mesh->triangles().empty()) return;
    // The longest axis counts: a scale of (1, 3, 1) triples the radius.
    const float scale = std::max({localToWorld.GetColumn(0).magnitude(), localToWorld.GetColumn(1).magnitude(),
                                  localToWorld.GetColumn(2).magnitude()});
    frame.AddMesh(*this, *mesh, localToWorld, localToWorld.MultiplyPoint3x4(mesh->boundsCenter()),
                  mesh->boundsExtents().magnitude() * scale);
}

}  // namespace Orvane::Platform
