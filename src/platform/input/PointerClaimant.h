#pragma once

#include "platform/input/PointerInput.h"

namespace Orvane::Platform {

// A layer that sees every pointer before the gestures do (the user interface). It takes a contact by answering true
// to its Down, and then answers true to every later event of that contact; whatever it does not take reaches the
// gestures.
class PointerClaimant {
public:
    virtual bool ClaimPointer(const PointerInput& input) = 0;

protected:
    ~PointerClaimant() = default;
};

}  // namespace Orvane::Platform
