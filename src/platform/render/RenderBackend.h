#pragma once

namespace Orvane::Platform {

struct RenderFrame;
struct UiDrawList;

// Where frames go: OpenGL in a window (gl/), or nowhere (null/).
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // False for a backend that draws nothing; the render system then does not even collect the frame.
    virtual bool DrawsFrames() const = 0;
    virtual void Render(const RenderFrame& frame) = 0;
    // Draws the user interface over the frame just rendered.
    virtual void RenderUi(const UiDrawList& list) {}
};

}  // namespace Orvane::Platform
