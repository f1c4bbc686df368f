#pragma once

#include <memory>

#include "platform/render/RenderTexture.h"
#include "platform/ui/Graphic.h"

namespace Orvane::Platform {

// Shows what a camera drew into a render texture, stretched over the rectangle and tinted by the colour: a small 3D
// scene seen by its own camera, placed in a menu. Without a texture it draws plain colour.
class RawImage final : public Graphic {
public:
    std::shared_ptr<RenderTexture> texture;

    void PopulateMesh(UiMesh& mesh, const Rect& rect, float pixelsPerUnit) override;
};

}  // namespace Orvane::Platform
