#pragma once

#include <epoxy/gl.h>

namespace Orvane::Platform {

// A framebuffer with a colour texture (RGBA, 8 bits a channel) and a depth buffer.
class GlRenderTarget {
public:
    GlRenderTarget(int width, int height);
    ~GlRenderTarget();
    GlRenderTarget(const GlRenderTarget&) = delete;
    GlRenderTarget& operator=(const GlRenderTarget&) = delete;

    bool IsComplete() const { return _complete; }
    GLuint framebuffer() const { return _framebuffer; }
    GLuint colorTexture() const { return _color; }
    int width() const { return _width; }
    int height() const { return _height; }

private:
    int _width, _height;
    GLuint _framebuffer = 0, _color = 0, _depth = 0;
    bool _complete = false;
};

}  // namespace Orvane::Platform
