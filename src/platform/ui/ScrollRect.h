#pragma once

#include "platform/events/Event.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Rect.h"

namespace Orvane::Platform {

class RectTransform;

// A view onto a larger content that a drag slides along the enabled axes, never past the content's edges. The
// normalized position says where the view is along each axis: 0 with the content's left (bottom) edge in view, 1
// with its right (top) edge in view. After a drag the content glides on and slows down (inertia). onValueChanged is
// raised, after the frame's regular work, in every frame in which the normalized position changed, whatever moved it
// (a drag, a glide, a tween, a new content size). Drags are read on a screen-space canvas.
class ScrollRect final : public Component,
                         public InitializePotentialDragHandler,
                         public BeginDragHandler,
                         public DragHandler,
                         public EndDragHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // none: this object's rectangle
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // the part of its speed a glide keeps after a second
    Event<Vector2> onValueChanged;

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    // Values are kept between 0 and 1.
    void SetNormalizedPosition(Vector2 position);
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }
    Vector2 velocity() const { return _velocity; }
    void StopMovement() { _velocity = Vector2::zero(); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override { StopMovement(); }
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override { _dragging = false; }

protected:
    void Start() override;
    void LateUpdate() override;
    // A drag cut short by disabling never ends; the next one starts afresh.
    void OnDisable() override {
        _dragging = false;
        StopMovement();
    }

private:
    // The view's and the content's rectangles in the local space of the content's parent.
    struct Bounds {
        Rect view, content;
    };
    bool Measure(Bounds& bounds) const;
    // How much longer the content is than the view along the axis.
    static float Hidden(const Bounds& bounds, int axis);
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float position);
    bool LocalPoint(Vector2 screen, Vector2& local) const;
    // Moves the content's anchored position towards `target` along the axes that scroll, stopping at the edges; the
    // axes that hit an edge lose their speed.
    void MoveContent(Vector2 target);
    Vector2 ContentPosition() const;

    bool _dragging = false;
    Vector2 _pointerStart, _contentStart;
    Vector2 _velocity;
    Vector2 _previousPosition;
    Vector2 _reported;
};

}  // namespace Orvane::Platform
