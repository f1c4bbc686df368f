#pragma once

#include "core/NQBehaviour.h"
#include "platform/math/Vector3.h"

namespace Orvane {

// Keeps an element of a screen-space canvas inside the screen's sides, however its parent moves it: a band of words
// that follows a finger to the edge of the screen stays readable whole.
class KeepInsideScreen : public NQBehaviour {
protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Platform::Vector3 _place;  // where its parent puts it: each frame starts again from there
};

}  // namespace Orvane
