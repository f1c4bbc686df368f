#pragma once

#include "core/NQBehaviour.h"

namespace Orvane::Content {

// Ends a spawned one-shot effect once its particles are done, `lifetime` seconds after it came to life: back to the
// scene's InstancePool when it came from there, to be spawned again, otherwise destroyed.
class MonsterEffectLifetime : public NQBehaviour {
public:
    float lifetime = 1.5f;

protected:
    void OnEnable() override;

private:
    void End();
};

}  // namespace Orvane::Content
