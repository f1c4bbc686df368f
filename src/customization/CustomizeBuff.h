#pragma once

#include "customization/CustomizePanel.h"
#include "progression/BuffData.h"
#include "progression/BuffDatas.h"

namespace Orvane {

// The panel of the buff die.
class CustomizeBuff : public CustomizePanel<BuffDatas, BuffData> {};

}  // namespace Orvane
