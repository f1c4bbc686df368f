#pragma once

#include <string>

#include "services/BaseManager.h"

namespace Orvane::GameShell {

// Base of an attribution component: started once, then sent events and the player's consent.
class MmpBaseManager : public BaseManager {
public:
    virtual void Init() {}
    virtual void SendEvent(const std::string& name) {}
    virtual void SetConsent(bool consent) {}
};

}  // namespace Orvane::GameShell
