/*
 * Slides the content under the view by changing its anchored position, measuring both boxes in the
 * space of the content's parent so that they can be compared. A drag sets the target from where
 * press and content began; a glide sets it from the velocity. Both go through MoveContent, which
 * keeps the content within its edges. LateUpdate estimates the velocity during a drag, spends it
 * afterwards, and then reports a changed normalized position.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"

namespace Orvane::Platform {

namespace {
constexpr float EDGE_TOLERANCE = 1e-4f;
// Slower than this (local units per second) a glide stops.
constexpr float STOP_SPEED = 1;

float Along(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float& Along(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// The bounding box of a rect transform's corners in the local space of `space`.
Rect BoxIn(const RectTransform& rect, const Transform& space) {
    // All four corners are needed, because a rotation between the two spaces can make any of them
    // the extreme one.
    const auto corners = rect.GetWorldCorners();
    Vector2 min{INFINITY, INFINITY}, max{-INFINITY, -INFINITY};
    for (const Vector3& corner : corners) {
        const Vector3 local = space.InverseTransformPoint(corner);
        min = {std::min(min.x, local.x), std::min(min.y, local.y)};
        max = {std::max(max.x, local.x), std::max(max.y, local.y)};
    }
    return Rect::MinMax(min, max);
}
}  // namespace

bool ScrollRect::Measure(Bounds& bounds) const {
    const RectTransform* scrolled = content.Get();
    const RectTransform* view = viewport ? viewport.Get() : GetComponent<RectTransform>();
    const Transform* space = scrolled != nullptr ? scrolled->transform()->parent() : nullptr;
    // Callers use the content pointer only after this has succeeded, which also proves the content
    // exists.
    if (view == nullptr || space == nullptr) return false;
    bounds = {BoxIn(*view, *space), BoxIn(*scrolled, *space)};
    return true;
}

float ScrollRect::Hidden(const Bounds& bounds, int axis) {
    return Along(bounds.content.size(), axis) - Along(bounds.view.size(), axis);
}

float ScrollRect::NormalizedPosition(int axis) const {
    Bounds bounds;
    if (!Measure(bounds)) return 0;
    const float hidden = Hidden(bounds, axis);
    const float offset = Along(bounds.view.min(), axis) - Along(bounds.content.min(), axis);
    // Content that fits has no range to divide by, so the result is just 1 or 0, depending on
    // whether it starts before the view does.
    if (hidden <= EDGE_TOLERANCE) return offset > EDGE_TOLERANCE ? 1.0f : 0.0f;
    // For a view from 0 to 100 and content from -50 to 250, 200 is hidden and the offset is 50,
    // giving 0.25.
    return offset / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(0, position.x);
    SetNormalizedPosition(1, position.y);
}

void ScrollRect::SetNormalizedPosition(int axis, float position) {
    Bounds bounds;
    RectTransform* scrolled = content.Get();
    if (!Measure(bounds)) return;
    const float hidden = Hidden(bounds, axis);
    if (hidden <= EDGE_TOLERANCE) return;
    // The reverse of NormalizedPosition: with the view starting at 0 and 200 hidden, position 0.25
    // wants the content to start at -50. The anchored position is then shifted by the distance
    // still missing.
    const float wantedMin = Along(bounds.view.min(), axis) - Mathf::Clamp01(position) * hidden;
    Vector2 anchored = scrolled->anchoredPosition();
    Along(anchored, axis) += wantedMin - Along(bounds.content.min(), axis);
    scrolled->SetAnchoredPosition(anchored);
}

Vector2 ScrollRect::ContentPosition() const {
    const RectTransform* scrolled = content.Get();
    return scrolled != nullptr ? scrolled->anchoredPosition() : Vector2::zero();
}

bool ScrollRect::LocalPoint(Vector2 screen, Vector2& local) const {
    const RectTransform* scrolled = content.Get();
    const Transform* space = scrolled != nullptr ? scrolled->transform()->parent() : nullptr;
    if (space == nullptr) return false;
    const Vector3 point = space->InverseTransformPoint({screen.x, screen.y, 0});
    local = {point.x, point.y};
    return true;
}

void ScrollRect::MoveContent(Vector2 target) {
    RectTransform* scrolled = content.Get();
    Bounds bounds;
    if (!Measure(bounds)) return;
    // An axis along which the content fits the view does not scroll.
    const bool scrolls[2] = {horizontal && Hidden(bounds, 0) > EDGE_TOLERANCE,
                             vertical && Hidden(bounds, 1) > EDGE_TOLERANCE};
    Vector2 next = scrolled->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis)
        if (scrolls[axis]) Along(next, axis) = Along(target, axis);
    // The content is moved first and measured afterwards, so the edge test sees its real place;
    // this happens before anything is drawn from here.
    scrolled->SetAnchoredPosition(next);
    for (int axis = 0; axis < 2; ++axis) {
        if (!scrolls[axis]) continue;
        const float position = NormalizedPosition(axis);
        if (position >= 0 && position <= 1) continue;
        // The setter clamps, so an overshoot of 1.2 comes back to 1.
        SetNormalizedPosition(axis, position);
        Along(_velocity, axis) = 0;
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    // From the press, so that the content stays under the finger all along.
    if (!LocalPoint(eventData.pressPosition, _pointerStart)) return;
    _contentStart = ContentPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    Vector2 pointer;
    if (!_dragging || !LocalPoint(eventData.position, pointer)) return;
    // Measured from the start of the drag and not added up per event, so after pulling past an
    // edge the content waits until the finger is back where it left the edge.
    MoveContent(_contentStart + (pointer - _pointerStart));
}

void ScrollRect::Start() {
    // Without these starting values the first frame would see a jump from zero as speed and as a
    // change to report.
    _previousPosition = ContentPosition();
    _reported = normalizedPosition();
}

void ScrollRect::LateUpdate() {
    const float delta = Time::unscaledDeltaTime();
    // A zero delta would divide by zero below; the change check further down still runs in such a
    // frame.
    if (delta > 0 && content) {
        const Vector2 position = ContentPosition();
        if (_dragging && inertia) {
            const Vector2 speed = (position - _previousPosition) / delta;
            // Blends towards the latest speed to even out jitter: a frame of 0.02 s takes 20
            // percent of the difference, and one of 0.1 s or longer takes all of it.
            _velocity = _velocity + (speed - _velocity) * std::min(delta * 10, 1.0f);
        } else if (!_dragging && _velocity != Vector2::zero()) {
            // Raising the rate to the frame time makes the slowdown independent of frame rate: two
            // frames of half a second multiply to the same factor as one full second.
            _velocity = _velocity * std::pow(decelerationRate, delta);
            if (_velocity.magnitude() < STOP_SPEED) _velocity = Vector2::zero();
            MoveContent(position + _velocity * delta);
        }
        // Read again, since MoveContent may have stopped at an edge short of the target.
        _previousPosition = ContentPosition();
    }
    const Vector2 now = normalizedPosition();
    if (now != _reported) {
        // Stored before raising, so if a listener scrolls the content, that move is reported in
        // the next frame.
        _reported = now;
        onValueChanged.Raise(now);
    }
}

}  // namespace Orvane::Platform
