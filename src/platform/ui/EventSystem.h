#pragma once

#include <cstdint>
#include <map>

#include "platform/input/PointerClaimant.h"
#include "platform/scene/SceneSystem.h"
#include "platform/ui/PointerEventData.h"

namespace Orvane::Platform {

class UiSystem;

// Turns the pointers of one scene into pointer events of its user interface. A contact that goes down on a raycast
// target belongs to the user interface until it lifts; one that goes down elsewhere is left to the gestures.
//
// Down: the topmost target under the point is pressed: press to the nearest press handler (that object takes the
// press, or else the nearest click handler does), and the nearest drag handler becomes the potential drag.
// Move: once the contact is `pixelDragThreshold` pixels from where it went down, the drag begins (and the pressed
// object, if it is not the one dragged, gets its release now); every later move drags.
// Up, in this order: release to the pressed object; click if the contact lifts over the object that took the press
// and no drag began; drop to the nearest drop handler under the point; end of drag to the dragged object.
//
// Created by the first canvas enabled in the scene; it lives as long as the scene and does its work when the scene's
// InputSystem routes pointers, at the input step of the frame (or at once through InputSystem::Dispatch).
class EventSystem final : public SceneSystem, public PointerClaimant {
public:
    explicit EventSystem(Scene& scene);

    uint32_t Phases() const override { return 0; }
    void Tick(FramePhase phase) override {}

    float pixelDragThreshold = 10;

    bool ClaimPointer(const PointerInput& input) override;
    // The topmost raycast target under the point, with the layout brought up to date; invalid when there is none.
    RaycastResult RaycastTop(Vector2 screenPoint);
    // The contact is held by the user interface.
    bool IsPointerOverUi(int64_t pointerId) const { return _pointers.count(pointerId) != 0; }

private:
    void Press(PointerEventData& data);
    void Move(PointerEventData& data, Vector2 position);
    void Release(PointerEventData& data, Vector2 position);
    UiSystem* Ui() const;

    std::map<int64_t, PointerEventData> _pointers;
};

}  // namespace Orvane::Platform
