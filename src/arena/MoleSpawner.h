#pragma once

#include <cstddef>
#include <vector>

#include "core/NQBehaviour.h"
#include "platform/events/Event.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace Orvane {

// The holes of a map's moles: while a game is being played, a mole comes out of the next hole every `_interval`
// seconds (a mole placed with the map would pop up and sink while the home menu still shows).
class MoleSpawner : public NQBehaviour {
public:
    Platform::Ref<Platform::GameObject> _mole;
    float _interval = 6;
    // Where the moles come out, in the spawner's local space, taken in turn.
    std::vector<Platform::Vector3> _holes;

    // Raised with each mole as it comes out.
    Platform::Event<Platform::GameObject*> OnSpawn;

protected:
    void Update() override;

private:
    void Spawn();

    float _timer = 0;
    size_t _next = 0;
};

}  // namespace Orvane
