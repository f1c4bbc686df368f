#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Rect.h"

namespace Orvane::Platform {

class Sprite;
class FontAtlas;
class RenderTexture;
class UiMesh;
struct UiPlacement;

struct UiVertex {
    Vector2 position;  // screen pixels, y up (local units while in a UiMesh)
    Vector2 uv;        // v = 0 at the top row of the image
    Color color;       // multiplies the texel
};

// The image a command samples: a sprite, the glyph atlas (coverage in its single channel: white with that alpha), what
// a camera last drew into a render texture, or plain white when none is set.
struct UiTexture {
    const Sprite* sprite = nullptr;
    const FontAtlas* font = nullptr;
    const RenderTexture* renderTexture = nullptr;
    constexpr bool operator==(const UiTexture&) const = default;
};

// A run of triangles with one texture and one clip rectangle.
struct UiDrawCommand {
    UiTexture texture;
    std::optional<Rect> clip;  // screen pixels; none: the whole screen
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;  // three per triangle
};

// The user interface of one frame as triangles in screen pixels (y up, origin at the lower left of the game's
// screen), in drawing order, alpha-blended over the 3D frame without depth test.
struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UiDrawCommand> commands;

    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
    // Adds a graphic's mesh, placed on screen; joins the last command when texture and clip agree.
    void Append(const UiMesh& mesh, const UiPlacement& placement, const std::optional<Rect>& clip);
};

}  // namespace Orvane::Platform
