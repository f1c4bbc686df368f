/*
 * Projects a mesh's vertices to screen pixels and appends its triangles to the shared buffers,
 * extending the last draw command where possible.
 */
#include "platform/ui/UiDrawList.h"

#include "platform/ui/UiMesh.h"
#include "platform/ui/UiPlacement.h"

namespace Orvane::Platform {

void UiDrawList::Append(const UiMesh& mesh, const UiPlacement& placement, const std::optional<Rect>& clip) {
    if (mesh.empty()) return;
    const auto base = static_cast<uint32_t>(vertices.size());
    for (const UiVertex& vertex : mesh.vertices()) {
        Vector2 screen;
        // A mesh the canvas cannot show whole is not shown at all.
        if (!placement.ToScreen(vertex.position, screen)) {
            // No index or command has been added yet, so cutting the vertices back restores the
            // list.
            vertices.resize(base);
            return;
        }
        vertices.push_back({screen, vertex.uv, vertex.color});
    }
    if (commands.empty() || !(commands.back().texture == mesh.texture) || commands.back().clip != clip)
        commands.push_back({mesh.texture, clip, static_cast<uint32_t>(indices.size()), 0});
    // Mesh indices count from 0, so they shift by the vertices already present.
    for (uint32_t index : mesh.indices()) indices.push_back(base + index);
    commands.back().indexCount += static_cast<uint32_t>(mesh.indices().size());
}

}  // namespace Orvane::Platform
