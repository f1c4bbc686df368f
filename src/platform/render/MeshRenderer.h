#pragma once

#include <memory>

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace Orvane::Platform {

// Draws a mesh with the object's Transform. The mesh is shared: many renderers of one mesh and one texture draw in
// a single batch whatever their colours.
class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;

protected:
    Material::Shading DefaultShading() const override { return Material::Shading::Lit; }
    void AppendTo(RenderFrame& frame, const Matrix4x4& localToWorld) const override;
};

}  // namespace Orvane::Platform
