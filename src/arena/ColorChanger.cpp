/*
 * Recolours materials and, when asked, schedules their return. The public methods narrow down from
 * a tree to its renderers to one material, and all tinting ends in ChangeColor, which either sets
 * the colour at once or tweens it and starts the hold when the tween completes.
 */
#include "arena/ColorChanger.h"

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace Orvane {

using Platform::Color;
using Platform::Material;

namespace {
// Reads and writes the material through a plain pointer and uses it as the tween's target.
Platform::Tween TweenColor(Material* material, const Color& target, float time) {
    return Platform::Tweens::To(
        material, [material] { return material->color; }, [material](const Color& c) { material->color = c; }, target,
        time);
}
}  // namespace

void ColorChanger::SetMatRec(Platform::Transform* t, const std::shared_ptr<Material>& material) {
    if (t == nullptr) return;
    for (Platform::Renderer* renderer : t->gameObject()->GetComponentsInChildren<Platform::Renderer>(true))
        renderer->SetSharedMaterial(material);
}

void ColorChanger::ChangeColorRec(const Color& color, float transitionTime, float duration) {
    ChangeColorRecFrom(transform(), color, transitionTime, duration);
}

void ColorChanger::ChangeColorRecFrom(Platform::Transform* t, const Color& color, float transitionTime,
                                      float duration) {
    if (t == nullptr) return;
    for (Platform::Renderer* renderer : t->gameObject()->GetComponentsInChildren<Platform::Renderer>(true))
        ChangeColors(renderer, color, transitionTime, duration);
}

void ColorChanger::ChangeColors(Platform::Renderer* renderer, const Color& color, float transitionTime,
                                float duration) {
    if (renderer != nullptr) ChangeColor(renderer->material(), color, transitionTime, duration);
}

void ColorChanger::ChangeColor(Material* material, const Color& color, float transitionTime, float duration) {
    const Color initial = material->color;
    // Takes over the material's current alpha, so the alpha of the requested colour is ignored.
    const Color target{color.r, color.g, color.b, initial.a};
    // The callbacks run later, so they hold a Ref and test it before touching the material.
    const Platform::Ref<Material> tinted = material;
    if (transitionTime == 0) {
        material->color = target;
        if (duration > 0)
            InvokeCallback(duration, [tinted, initial] {
                if (tinted) tinted->color = initial;
            });
        return;
    }
    // The hold is counted from the end of the tween. With a transition of 0.5 and a duration of 2,
    // the colour is reached at 0.5, held until 2.5 and back by 3.5. A duration of 0 or less keeps
    // the tint.
    TweenColor(material, target, transitionTime).OnComplete([this, tinted, initial, transitionTime, duration] {
        if (duration <= 0) return;
        InvokeCallback(duration, [tinted, initial, transitionTime] {
            if (tinted) TweenColor(tinted.Get(), initial, 2 * transitionTime);
        });
    });
}

}  // namespace Orvane
