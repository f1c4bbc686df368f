/*
 * Renders and stores scene depth as the directional light sees it, in a square texture set up for
 * comparison sampling. Aim computes the light's matrix and texel size and touches no GL state;
 * Begin then binds and clears the map for the casters to be drawn. Begin leaves its own
 * framebuffer and viewport set, so the caller restores both afterwards.
 */
#include "platform/render/gl/GlShadowMap.h"

#include <cmath>

#include "platform/math/Quaternion.h"

namespace Orvane::Platform {

GlShadowMap::GlShadowMap() {
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, RESOLUTION, RESOLUTION, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A sampler2DShadow needs compare mode; each lookup then returns how far the reference depth
    // is at or in front of the stored one, blended by the linear filter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _texture, 0);
    // There is no colour attachment, so colour drawing and reading are turned off.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

GlShadowMap::~GlShadowMap() {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_texture);
}

void GlShadowMap::Aim(const Vector3& lightDirection, const Vector3& center, float radius, float margin) {
    // Up is nearly parallel to a steep light and could not fix the roll, so forward takes its
    // place. The direction must have unit length, as the eye distance below depends on it.
    const Quaternion rotation = Quaternion::LookRotation(lightDirection, std::fabs(lightDirection.y) > 0.99f
                                                                             ? Vector3::forward()
                                                                             : Vector3::up());
    // A rounded radius keeps the texel size steady while the view sphere breathes a little.
    radius = std::ceil(radius);
    // A radius of 19.3 has become 20, so a texel covers 40 / 1024 = 0.0390625 units.
    _worldTexel = 2.0f * radius / RESOLUTION;
    Vector3 local = Quaternion::Inverse(rotation) * center;
    // Snapping happens along the light's own axes, where texels are aligned: at that texel size,
    // 1.0 drops to 25 texels, 0.9765625.
    local.x = std::floor(local.x / _worldTexel) * _worldTexel;
    local.y = std::floor(local.y / _worldTexel) * _worldTexel;
    const Vector3 snapped = rotation * local;
    // The eye sits radius + margin before the centre, so the far plane at 2 * radius + margin just
    // reaches the far side of the sphere.
    const Vector3 eye = snapped - lightDirection * (radius + margin);
    _viewProjection = Matrix4x4::Orthographic(-radius, radius, -radius, radius, 0.0f, 2.0f * radius + margin) *
                      Matrix4x4::WorldToEye(eye, rotation);
}

void GlShadowMap::Begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, RESOLUTION, RESOLUTION);
    // The scissor test also limits glClear, and a leftover rectangle would leave old depth in the
    // map.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace Orvane::Platform
