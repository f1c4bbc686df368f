#pragma once

#include "platform/resources/Sprite.h"
#include "platform/ui/RectTransform.h"

namespace Orvane::Content {

// What the tutorial's finger looks like: a pointing hand, its fingertip on the point the finger mimes, with the words
// of the gesture above it.
class TutoFingerLook {
public:
    static constexpr const char* SPRITE_PATH = "Sprites/UI/PointingHand";
    // The words of the throw (the first level) and of the customization's first drag.
    static constexpr const char* THROW_KEY = "TUTO_DRAG";
    static constexpr const char* DRAG_ONTO_FACE_KEY = "TUTO_DRAG_ONTO_FACE";
    static constexpr int SPRITE_WIDTH = 128, SPRITE_HEIGHT = 160;
    // Where the fingertip is on the sprite, in fractions from its lower left corner.
    static constexpr float TIP_X = 0.4f, TIP_Y = 0.96f;

    // A white hand with a dark outline, index finger up; made once and kept at SPRITE_PATH.
    static Platform::Sprite* Hand();
    // Dresses `finger` (the element TutoFinger moves): the hand `handHeight` tall with its fingertip on the element's
    // point, and the text of `wordsKey` in a band `wordsSize` large above the fingertip.
    static void Dress(Platform::RectTransform& finger, float handHeight, Platform::Vector2 wordsSize, int fontSize,
                      const char* wordsKey);
};

}  // namespace Orvane::Content
