#pragma once

#include "customization/DragDropValues.h"

namespace Orvane {

// The values of every cell of the customization screen, monster or buff: a cell with no item left cannot be dragged.
class MonsterValues : public DragDropValues {
public:
    bool CanBeDragged() const override { return stock != 0; }
    bool CanBeDropped() const override { return true; }
};

}  // namespace Orvane
