#pragma once

#include "core/NQBehaviour.h"
#include "platform/math/Vector3.h"

namespace Orvane {

// The player's eyes, under the character: the camera and the hands that hold the dice before it. It turns with the
// character but stays where it is, so a turn looks around from the same place (the view never swings under the floor)
// and the hands keep their place on the screen.
class CharacterView : public NQBehaviour {
public:
    // Puts the view back at its place after the character turned; the turn itself is kept.
    void KeepPlace();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Platform::Vector3 _place;
};

}  // namespace Orvane
