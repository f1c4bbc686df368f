/*
 * Points the mesh at the render texture, null when none is set, and covers the whole rectangle in
 * the draw colour.
 */
#include "platform/ui/RawImage.h"

#include "platform/ui/ImageFill.h"
#include "platform/ui/UiMesh.h"

namespace Orvane::Platform {

void RawImage::PopulateMesh(UiMesh& mesh, const Rect& rect, float) {
    mesh.texture.renderTexture = texture.get();
    ImageFill::AddWhole(mesh, rect, drawColor());
}

}  // namespace Orvane::Platform
