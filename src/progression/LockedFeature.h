#pragma once

namespace Orvane {

// An object that an unlock step unlocks in its own way instead of being switched on and off.
class LockedFeature {
public:
    virtual ~LockedFeature() = default;
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
};

}  // namespace Orvane
