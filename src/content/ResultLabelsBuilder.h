#pragma once

#include "platform/scene/Transform.h"

namespace Orvane {
class ResultLabels;
}

namespace Orvane::Content {

// The dice results' labels on the in-game overlay: a few hidden bands, each with an icon on the left and a bold
// white word on the right.
class ResultLabelsBuilder {
public:
    static constexpr int SLOTS = 8;
    static constexpr float WIDTH = 470, HEIGHT = 124, ICON = 104, FONT = 60;

    static ResultLabels* Build(Platform::Transform& canvas);
};

}  // namespace Orvane::Content
