#pragma once

#include "content/MonsterRoster.h"
#include "platform/scene/GameObject.h"

namespace Orvane::Content {

// The procedural body of a monster under a "Model" child of `root`: body, head with eyes, and the limbs and
// ornaments its look asks for, and the cap that wears its side's colour (SideDress on `root`). Limbs hang
// from pivots named as the animations expect (see MonsterAnimation). The body's parts flash when hit (HitFlash on
// `root`).
class MonsterModel {
public:
    // Returns the height of the model's top, in the root's units.
    static float Build(Platform::GameObject& root, const MonsterSpec& spec);
};

}  // namespace Orvane::Content
