/*
 * Drives the interface from code by sending pointer events to the scene's InputSystem
 * synchronously, so their handling has run by the time a call returns. The element tap refreshes
 * the layout, asks the EventSystem what is topmost at the element's centre, and only then hands
 * over to the point tap.
 */
#include "platform/ui/UiTestDriver.h"

#include <algorithm>

#include "platform/input/InputSystem.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace Orvane::Platform {

Vector2 UiTestDriver::CenterOf(const RectTransform& rect) {
    if (Scene* scene = rect.gameObject()->scene())
        if (UiSystem* ui = scene->FindSystem<UiSystem>()) ui->UpdateLayout();
    return rect.screenCenter();
}

void UiTestDriver::Tap(Scene& scene, Vector2 point) {
    InputSystem& input = scene.System<InputSystem>();
    input.Dispatch({PointerPhase::Down, point});
    input.Dispatch({PointerPhase::Up, point});
}

bool UiTestDriver::Tap(const RectTransform& rect) {
    Scene* scene = rect.gameObject()->scene();
    if (scene == nullptr) return false;
    const Vector2 center = CenterOf(rect);
    const GameObject* top = scene->System<EventSystem>().RaycastTop(center).gameObject.Get();
    // A hit on a descendant counts, so a label drawn over its own button does not block the tap.
    if (top == nullptr || !top->transform()->IsChildOf(rect.transform())) return false;
    Tap(*scene, center);
    return true;
}

void UiTestDriver::Drag(Scene& scene, Vector2 from, Vector2 to, int steps) {
    InputSystem& input = scene.System<InputSystem>();
    input.Dispatch({PointerPhase::Down, from});
    // Zero or negative steps become one move, which also keeps the division below from dividing by
    // zero. With 4 steps the moves land at 0.25, 0.5, 0.75 and 1 of the way, so the pointer is
    // already at `to` when it is released.
    const int count = std::max(steps, 1);
    for (int i = 1; i <= count; ++i)
        input.Dispatch({PointerPhase::Move, from + (to - from) * (static_cast<float>(i) / static_cast<float>(count))});
    input.Dispatch({PointerPhase::Up, to});
}

}  // namespace Orvane::Platform
