#pragma once

#include "core/NQBehaviour.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace Orvane {

// The tutorial's finger sprite: it mimes a throw from a hand's die up the screen, over and over, and moves to the
// other hand's die after each throw.
class TutoFinger : public NQBehaviour {
public:
    // Scene values, set before the finger's creation; the second start point may be none.
    void SetPoints(Platform::Transform* startPos1, Platform::Transform* startPos2, Platform::Transform* endPos);

    void SetSequence();
    void StopEverything();

protected:
    void Awake() override;
    void Start() override;

private:
    void ChangeDice();
    void ListenToHandAbove(Platform::Transform* point);
    static Platform::Vector3 ScreenPoint(const Platform::Transform& point);

    Platform::Ref<Platform::Transform> _startPos1;
    Platform::Ref<Platform::Transform> _startPos2;
    Platform::Ref<Platform::Transform> _endPos;
    Platform::Ref<Platform::Transform> _startPos;
    bool pos2 = false;
};

}  // namespace Orvane
