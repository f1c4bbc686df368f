#pragma once

#include "core/NQBehaviour.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Canvas.h"

namespace Orvane {

// Keeps an element of a screen-space canvas inside the screen's sides (a little clear of them, as the result bands
// are), however its parent moves it: a band of words
// that follows a finger to the edge of the screen stays readable whole.
class KeepInsideScreen : public NQBehaviour {
protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Platform::Vector3 _place;  // where its parent puts it: each frame starts again from there
    Platform::Ref<Platform::Canvas> _canvas;  // whose scale turns the margin into pixels
};

}  // namespace Orvane
