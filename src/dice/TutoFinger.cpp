/*
 * Loops a one-second move of this object from a start point to the end point, and changes the
 * start point when a hand throws. Start subscribes to the hand above each start point; a throw
 * flips the choice and rebuilds the tween through SetSequence. Awake and Start set nothing in
 * motion themselves, so the finger rests until SetSequence runs.
 */
#include "dice/TutoFinger.h"

#include "core/Cam.h"
#include "dice/Hand.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace Orvane {

using Platform::Transform;
using Platform::Vector3;

void TutoFinger::SetPoints(Transform* startPos1, Transform* startPos2, Transform* endPos) {
    _startPos1 = startPos1;
    _startPos2 = startPos2;
    _endPos = endPos;
}

void TutoFinger::Awake() {
    NQBehaviour::Awake();
    _startPos = _startPos1;
}

void TutoFinger::Start() {
    ListenToHandAbove(_startPos1.Get());
    ListenToHandAbove(_startPos2.Get());
}

void TutoFinger::ListenToHandAbove(Transform* point) {
    Hand* hand = point != nullptr ? point->gameObject()->GetComponentInParent<Hand>(true) : nullptr;
    if (hand != nullptr) hand->OnThrow.Add(this, &TutoFinger::ChangeDice);
}

void TutoFinger::ChangeDice() {
    pos2 = !pos2;
    // With a single start point the finger stays on it.
    _startPos = pos2 && _startPos2 ? _startPos2 : _startPos1;
    SetSequence();
}

// A UI point already holds a screen position and is returned as it is. A world point is projected,
// or used raw when there is no camera.
Vector3 TutoFinger::ScreenPoint(const Transform& point) {
    if (point.gameObject()->GetComponent<Platform::RectTransform>() != nullptr) return point.position();
    const Platform::Camera* camera = CAM ? CAM->nqCamera.Get() : nullptr;
    return camera != nullptr ? camera->WorldToScreenPoint(point.position()) : point.position();
}

void TutoFinger::SetSequence() {
    // The old loop has to go first, or two tweens would pull the same transform. It also ends when
    // a point is missing, which leaves the finger still.
    Platform::Tweens::Kill(transform());
    if (!_startPos || !_endPos) return;
    const Vector3 start = ScreenPoint(*_startPos);
    // Screen points come with the camera's depth; the finger keeps its own.
    const auto onFingerPlane = [this](Vector3 point) {
        point.z = transform()->position().z;
        return point;
    };
    transform()->SetPosition(onFingerPlane(start));
    // The zero-length first move puts the finger back on its start at each restart.
    Platform::Tweens::NewSequence(transform())
        .Append(Platform::Tweens::Move(transform(), onFingerPlane(start), 0))
        .Append(Platform::Tweens::Move(transform(), onFingerPlane(ScreenPoint(*_endPos)), 1))
        .SetEase(Platform::Ease::InOutQuad)
        .SetLoops(-1, Platform::LoopType::Restart);
}

void TutoFinger::StopEverything() {
    Platform::Tweens::Kill(transform());
    gameObject()->SetActive(false);
}

}  // namespace Orvane
