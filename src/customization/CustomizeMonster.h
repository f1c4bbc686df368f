#pragma once

#include "customization/CustomizePanel.h"
#include "progression/MonsterData.h"
#include "progression/MonsterDatas.h"

namespace Orvane {

// The panel of the monster die.
class CustomizeMonster : public CustomizePanel<MonsterDatas, MonsterData> {};

}  // namespace Orvane
