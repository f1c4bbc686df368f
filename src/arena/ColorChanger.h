#pragma once

#include <memory>

#include "core/NQBehaviour.h"
#include "platform/math/Color.h"

namespace Orvane {

namespace Platform {
class Material;
class Renderer;
class Transform;
}  // namespace Platform

// Tints the renderers of an object tree for a while and brings them back, for authored events and effects. The
// alpha of a material is never changed. Returns pending when this component is deactivated or destroyed are dropped.
class ColorChanger : public NQBehaviour {
public:
    // Gives `material` to every renderer on `t` and below it.
    static void SetMatRec(Platform::Transform* t, const std::shared_ptr<Platform::Material>& material);
    // ChangeColors on every renderer of this object and below it, or of `t` and below it.
    void ChangeColorRec(const Platform::Color& color, float transitionTime, float duration);
    void ChangeColorRecFrom(Platform::Transform* t, const Platform::Color& color, float transitionTime, float duration);
    // Tints the renderer's own material to `color` over `transitionTime` (at once when 0); when `duration` is above
    // 0, holds it that long and turns back over twice the transition time.
    void ChangeColors(Platform::Renderer* renderer, const Platform::Color& color, float transitionTime, float duration);

private:
    void ChangeColor(Platform::Material* material, const Platform::Color& color, float transitionTime, float duration);
};

}  // namespace Orvane
