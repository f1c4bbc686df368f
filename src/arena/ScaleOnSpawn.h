#pragma once

#include "core/NQBehaviour.h"

namespace Orvane {

// Sets its object's scale on request, for an authored event or animation.
class ScaleOnSpawn : public NQBehaviour {
public:
    float scale = 0.5f;

    // The local scale to `scale` on every axis.
    void Scale();

    bool CallMethod(std::string_view name) override;
};

}  // namespace Orvane
