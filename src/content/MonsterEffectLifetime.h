#pragma once

#include "core/NQBehaviour.h"

namespace Orvane::Content {

// Removes a spawned one-shot effect once its particles are done.
class MonsterEffectLifetime : public NQBehaviour {
public:
    float lifetime = 1.5f;

protected:
    void Start() override;
};

}  // namespace Orvane::Content
