/*
 * Registers a canvas with its scene's UiSystem while enabled, fits it to the screen and maps its
 * world points to screen points. FitScreen takes its scale from scaleFactor, and viewingCamera
 * supplies the camera that Project needs for a world-space canvas.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace Orvane::Platform {

void Canvas::OnEnable() {
    Scene* scene = gameObject()->scene();
    if (scene == nullptr) return;
    scene->System<UiSystem>().Add(*this);
    // The result is not used: the call gives the scene an EventSystem, whose constructor claims
    // the pointer input.
    scene->System<EventSystem>();
}

void Canvas::OnDisable() {
    Scene* scene = gameObject()->scene();
    // FindSystem may return null, and then there is nothing to leave.
    if (UiSystem* ui = scene != nullptr ? scene->FindSystem<UiSystem>() : nullptr) ui->Remove(*this);
}

float Canvas::scaleFactor() const {
    if (renderMode == RenderMode::WorldSpace) return 1;
    // The floor of 1 keeps a zero reference size from dividing by zero.
    const float widthRatio = static_cast<float>(Screen::width()) / std::max(referenceResolution.x, 1.0f);
    const float heightRatio = static_cast<float>(Screen::height()) / std::max(referenceResolution.y, 1.0f);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms treats doubling and halving as opposites: ratios 2 and 0.5 at match 0.5
    // give 1, where a plain average would give 1.25.
    return std::exp2(std::log2(widthRatio) * (1 - match) + std::log2(heightRatio) * match);
}

void Canvas::FitScreen() {
    if (renderMode != RenderMode::ScreenSpaceOverlay) return;
    RectTransform* rect = GetComponent<RectTransform>();
    if (rect == nullptr) return;
    const float scale = scaleFactor();
    const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    Transform* placement = transform();
    placement->SetPositionAndRotation({screen.x * 0.5f, screen.y * 0.5f, 0}, Quaternion::identity());
    placement->SetLocalScale({scale, scale, 1});
    // Only real changes: each one re-places the whole tree.
    if (rect->pivot() != Vector2{0.5f, 0.5f}) rect->SetPivot({0.5f, 0.5f});
    // The size is in reference units: a 1920 by 1080 screen at scale 1.5 gets 1280 by 720, which
    // the scale brings back to full size.
    if (rect->sizeDelta() != screen / scale) rect->SetSizeDelta(screen / scale);
}

// The cast holds because SetWorldCamera, the only place that sets the reference, takes a Camera.
Camera* Canvas::worldCamera() const { return static_cast<Camera*>(_worldCamera.Get()); }

void Canvas::SetWorldCamera(Camera* camera) { _worldCamera = camera; }

const Camera* Canvas::viewingCamera() const {
    if (renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (const Camera* camera = worldCamera()) return camera;
    const Scene* scene = gameObject()->scene();
    return scene != nullptr ? ScreenCamera(*scene) : nullptr;
}

const Camera* Canvas::ScreenCamera(const Scene& scene) {
    const Camera* best = nullptr;
    for (const Camera* camera : scene.FindObjectsOfType<Camera>())
        if (camera->enabled() && camera->targetTexture == nullptr && (best == nullptr || camera->depth > best->depth))
            best = camera;
    // Null when no camera qualifies; among equal depths the first one found stays.
    return best;
}

bool Canvas::Project(RenderMode mode, const Camera* camera, const Vector3& world, Vector2& screen) {
    if (mode == RenderMode::ScreenSpaceOverlay) {
        screen = {world.x, world.y};
        return true;
    }
    if (camera == nullptr) return false;
    const Vector3 point = camera->WorldToScreenPoint(world);
    // A depth of 0 or less is at or behind the camera, and `screen` is then left as it was.
    if (point.z <= 0) return false;
    screen = {point.x, point.y};
    return true;
}

}  // namespace Orvane::Platform
