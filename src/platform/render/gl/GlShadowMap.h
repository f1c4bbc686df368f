#pragma once

#include <epoxy/gl.h>

#include "platform/math/Vector3.h"
#include "platform/render/Matrix4x4.h"

namespace Orvane::Platform {

// The depth of the scene seen from the directional light, over a sphere of the view, for shadow tests.
class GlShadowMap {
public:
    static constexpr int RESOLUTION = 1024;

    GlShadowMap();
    ~GlShadowMap();
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;

    // Aims the light's view at the sphere; casters up to `margin` beyond it toward the light are kept. The view moves
    // in whole texels so that shadow edges do not crawl as the camera moves.
    void Aim(const Vector3& lightDirection, const Vector3& center, float radius, float margin);
    // Binds the map as the drawing target, cleared.
    void Begin() const;

    const Matrix4x4& viewProjection() const { return _viewProjection; }
    GLuint texture() const { return _texture; }
    float texelSize() const { return 1.0f / RESOLUTION; }
    // World size of one texel.
    float worldTexel() const { return _worldTexel; }

private:
    GLuint _framebuffer = 0, _texture = 0;
    Matrix4x4 _viewProjection;
    float _worldTexel = 0;
};

}  // namespace Orvane::Platform
