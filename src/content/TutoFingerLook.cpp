/*
 * Draws the tutorial's pointing hand and dresses the moving finger element with it. The hand is a
 * union of simple shapes given as signed distances, which Hand samples once per pixel and turns
 * into outline, skin and folds with soft edges. Dress then hangs that sprite and a band of words
 * on the element. TIP_X and TIP_Y tie the halves together: the drawing puts the fingertip there
 * and Dress uses the same point as pivot.
 */
#include "content/TutoFingerLook.h"

#include "content/MenuWidgets.h"
#include "core/KeepInsideScreen.h"
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/math/Color.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace Orvane::Content {

using Platform::Vector2;

namespace {
// Signed distances (negative inside) in the sprite's units: x across, y down, both 0 to 1 of the width.
float Capsule(Vector2 p, Vector2 a, Vector2 b, float radius) {
    // a and b must differ, since the next line divides by the squared length of ab.
    const Vector2 ab{b.x - a.x, b.y - a.y}, ap{p.x - a.x, p.y - a.y};
    // t is the nearest point's place along the segment; clamping it to 0 and 1 rounds the ends.
    const float t = std::clamp((ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
    return std::hypot(ap.x - ab.x * t, ap.y - ab.y * t) - radius;
}

float RoundBox(Vector2 p, Vector2 centre, Vector2 half, float radius) {
    // half includes the rounded corners: adding the radius back shrinks the box first, and the
    // subtraction at the end grows it again.
    const float qx = std::abs(p.x - centre.x) - half.x + radius, qy = std::abs(p.y - centre.y) - half.y + radius;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// The hand: the index finger up from a palm with three folded fingers, the thumb across, a cuff at the wrist.
float HandDistance(Vector2 p) {
    const float x = TutoFingerLook::TIP_X;
    // Taking the smaller distance joins shapes. The finger's top is at 0.14 - 0.1 = 0.04 of the
    // width, about 5 pixels down; TIP_Y lies 6.4 pixels down, just inside it. Moving this capsule
    // means moving the tip constants too.
    float d = Capsule(p, {x, 0.14f}, {x, 0.62f}, 0.1f);
    d = std::min(d, RoundBox(p, {0.56f, 0.86f}, {0.27f, 0.22f}, 0.12f));
    for (float knuckle : {0.57f, 0.72f, 0.85f}) d = std::min(d, Capsule(p, {knuckle, 0.68f}, {knuckle, 0.8f}, 0.075f));
    d = std::min(d, Capsule(p, {0.3f, 0.92f}, {0.14f, 0.72f}, 0.075f));
    return std::min(d, RoundBox(p, {0.58f, 1.12f}, {0.22f, 0.08f}, 0.03f));
}

// The folds between the fingers, drawn as dark lines inside the hand.
float FoldDistance(Vector2 p) {
    // Starts large, so the first fold replaces it near the lines. A radius of 0 gives the plain
    // distance to each line.
    float d = 1;
    for (float fold : {0.645f, 0.785f}) d = std::min(d, Capsule(p, {fold, 0.7f}, {fold, 0.78f}, 0.0f));
    return std::min(d, Capsule(p, {0.3f, 1.03f}, {0.86f, 1.03f}, 0.0f));
}
}  // namespace

Platform::Sprite* TutoFingerLook::Hand() {
    if (auto* existing = Platform::Resources::Load<Platform::Sprite>(SPRITE_PATH)) return existing;
    const Platform::Color skin{1, 0.95f, 0.88f, 1}, ink{0.12f, 0.12f, 0.16f, 1};
    constexpr float OUTLINE = 0.035f, FOLD = 0.012f;
    // Both axes are scaled by the width to keep shapes undistorted, so y runs from 0 at the top to
    // 160 / 128 = 1.25.
    const float pixel = 1.0f / SPRITE_WIDTH;
    std::vector<uint8_t> rgba(static_cast<size_t>(SPRITE_WIDTH * SPRITE_HEIGHT * 4), 0);
    for (int row = 0; row < SPRITE_HEIGHT; ++row)
        for (int column = 0; column < SPRITE_WIDTH; ++column) {
            // Half a pixel is added to sample at pixel centres.
            const Vector2 p{(static_cast<float>(column) + 0.5f) * pixel, (static_cast<float>(row) + 0.5f) * pixel};
            const float hand = HandDistance(p);
            // Coverage of the outlined shape and, inside it, how much of the pixel is skin rather than ink.
            const float alpha = std::clamp(0.5f - (hand - OUTLINE) / pixel, 0.0f, 1.0f);
            // The larger of the two distances keeps skin only where the point is inside the hand
            // and more than FOLD from a fold line. A centre exactly on the edge gives 0.5, so
            // edges blend over one pixel.
            const float skinShare = std::clamp(0.5f - std::max(hand, FOLD - FoldDistance(p)) / pixel, 0.0f, 1.0f);
            uint8_t* out = &rgba[static_cast<size_t>((row * SPRITE_WIDTH + column) * 4)];
            out[0] = static_cast<uint8_t>(std::lround(255 * (ink.r + (skin.r - ink.r) * skinShare)));
            out[1] = static_cast<uint8_t>(std::lround(255 * (ink.g + (skin.g - ink.g) * skinShare)));
            out[2] = static_cast<uint8_t>(std::lround(255 * (ink.b + (skin.b - ink.b) * skinShare)));
            out[3] = static_cast<uint8_t>(std::lround(255 * alpha));
        }
    auto sprite = std::make_unique<Platform::Sprite>("PointingHand", SPRITE_WIDTH, SPRITE_HEIGHT, std::move(rgba));
    return static_cast<Platform::Sprite*>(Platform::Resources::AddAsset(SPRITE_PATH, std::move(sprite)));
}

void TutoFingerLook::Dress(Platform::RectTransform& finger, float handHeight, Vector2 wordsSize, int fontSize,
                           const char* wordsKey) {
    // Multiplying first keeps this in floating point; 128 / 160 alone would be 0 in integers. A
    // height of 200 gives a width of 160.
    const float handWidth = handHeight * SPRITE_WIDTH / SPRITE_HEIGHT;
    auto* hand = Platform::GameObject::Create("Hand", finger.transform())->AddComponent<Platform::RectTransform>();
    hand->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The pivot at the fingertip puts the tip, not the hand's middle, on the element's centre.
    hand->SetPivot({TIP_X, TIP_Y});
    hand->SetSizeDelta({handWidth, handHeight});
    auto* image = hand->gameObject()->AddComponent<Platform::Image>();
    image->SetSprite(Hand());
    image->raycastTarget = false;

    Platform::RectTransform* band = MenuWidgets::AddRect("Words", *finger.transform(), {{0.5f, 0.5f}, wordsSize, 0});
    band->SetPivot({0.5f, 0});
    // The band's lower edge sits 0.4 of its height above the fingertip: a height of 100 covers 40
    // to 140.
    band->SetAnchoredPosition({0, wordsSize.y * 0.4f});
    // Sits on the band alone, so the hand itself keeps pointing at its exact spot.
    band->gameObject()->AddComponent<KeepInsideScreen>();
    MenuWidgets::AddImage(*band, {0.08f, 0.09f, 0.14f, 0.8f}, false);
    MenuWidgets::AddLabel("Label", *band->transform(), {{0.5f, 0.5f}, wordsSize, fontSize}, wordsKey,
                          Platform::Color::white());
}

}  // namespace Orvane::Content
