#pragma once

#include "platform/ui/LayoutGroup.h"

namespace Orvane::Platform {

// Children in a row from left to right at their own sizes, `spacing` apart; each one placed vertically in the padded
// area by childAlignment.
class HorizontalLayoutGroup final : public LayoutGroup {
public:
    float spacing = 0;

    void SetLayout(RectTransform& self) override;
};

}  // namespace Orvane::Platform
