#pragma once

#include "core/NQBehaviour.h"

namespace Orvane {

// Base of every menu: showing a menu activates its own object, hiding deactivates it.
class AMenu : public NQBehaviour {
public:
    virtual void Display() { gameObject()->SetActive(true); }
    virtual void Hide() { gameObject()->SetActive(false); }
};

}  // namespace Orvane
