#pragma once

#include "platform/math/Color.h"
#include "platform/scene/GameObject.h"

namespace Orvane {
class HpBar;
class Monster;
}  // namespace Orvane

namespace Orvane::Content {

// The hit-point bar over a fighter: a world-space canvas turned to the camera, drawing a dark frame, with the fill
// (which holds the markers) and the shield overlay: as few objects as the bar's parts allow, since there may be one
// over each of hundreds of fighters.
class HpBarBuilder {
public:
    // The marker template, kept as "HpBar/Step".
    static constexpr const char* STEP_TEMPLATE = "HpBar/Step";
    // Canvas units across the bar; the canvas is scaled to the world width asked for.
    static constexpr float BAR_UNITS = 100;
    // A dicer's bar: a little wider than a monster's, over the head of a dicer or of a decoy.
    static constexpr float DICER_WIDTH = 1.4f;
    static constexpr float DICER_HEIGHT = 2.2f;
    static constexpr float DECOY_HEIGHT = 2.0f;

    // A bar `height` above `owner`'s origin (in `owner`'s local units), `worldWidth` wide in the world whatever
    // `owner`'s scale. Its fill shows `fill`, or, when `monster` is set, that monster's owner's colour.
    static HpBar* Attach(Platform::GameObject& owner, float height, float worldWidth, Monster* monster,
                         const Platform::Color& fill);
};

}  // namespace Orvane::Content
