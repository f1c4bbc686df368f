#pragma once

#include <cstdint>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Screen.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Orvane::Platform {

class Camera;
class Scene;

// The root of a user-interface tree; its object carries a RectTransform. A screen-space canvas covers the screen and
// scales its tree from the reference layout to the screen size: the scale follows the width, the height, or a blend
// of both in between (0 width, 1 height, blended on a logarithmic scale). Its world units are then screen pixels. A
// world-space canvas stays where its Transform puts it (bars over monsters) and is shown through its world camera, or
// the screen camera of highest depth when that is none; it takes no pointers. Canvases draw (and take pointers) in
// increasing sortingOrder, world-space ones below screen-space ones; a canvas inside another is part of the outer one.
class Canvas final : public Component {
public:
    enum class RenderMode : uint8_t { ScreenSpaceOverlay, WorldSpace };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    Vector2 referenceResolution{static_cast<float>(Screen::REFERENCE_WIDTH),
                                static_cast<float>(Screen::REFERENCE_HEIGHT)};
    float matchWidthOrHeight = 0;

    Camera* worldCamera() const;
    void SetWorldCamera(Camera* camera);

    // Screen pixels per reference unit (screen space), 1 for a world-space canvas.
    float scaleFactor() const;
    // The camera a world-space canvas is seen through; none in screen space.
    const Camera* viewingCamera() const;
    // The enabled camera of highest depth that draws on the screen (it looks for it: keep the answer for a frame).
    static const Camera* ScreenCamera(const Scene& scene);
    // The screen point of a world point of a canvas in this mode seen through `camera`; false when it cannot be
    // shown (behind the camera, or no camera in world space).
    static bool Project(RenderMode mode, const Camera* camera, const Vector3& world, Vector2& screen);
    // Puts a screen-space canvas over the whole screen at the current scale. Run by every layout update.
    void FitScreen();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Component> _worldCamera;  // a Camera; held as a component so this header needs no renderer types
};

}  // namespace Orvane::Platform
