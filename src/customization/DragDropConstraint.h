#pragma once

namespace Orvane {

// What a cell of the customization screen asks its values before a drag or a drop.
class DragDropConstraint {
public:
    virtual bool CanBeDragged() const = 0;
    virtual bool CanBeDropped() const = 0;

protected:
    ~DragDropConstraint() = default;
};

}  // namespace Orvane
