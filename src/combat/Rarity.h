#pragma once

#include <vector>

#include "core/NQBehaviour.h"
#include "platform/scene/Ref.h"

namespace Orvane {

// Plays a monster's appearance effects when it comes to life.
class Rarity : public NQBehaviour {
public:
    std::vector<Platform::Ref<Platform::GameObject>> _fxInvoc;

protected:
    void OnEnable() override;
};

}  // namespace Orvane
