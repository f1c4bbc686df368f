#pragma once

#include "platform/math/Vector3.h"

namespace Orvane {

// Something a kill zone can destroy; what it does with the ejection, the force and its source is its own business.
class IDestructible {
public:
    virtual ~IDestructible() = default;
    virtual void Destructible(bool ejection, int force, const Platform::Vector3& forceSource) = 0;
};

}  // namespace Orvane
