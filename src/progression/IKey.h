#pragma once

namespace Orvane {

// An item found by its integer catalog key.
class IKey {
public:
    virtual ~IKey() = default;
    virtual int Key() const = 0;
};

}  // namespace Orvane
