#pragma once

#include <memory>
#include <vector>

#include "core/NQBehaviour.h"
#include "platform/events/Event.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Ref.h"

namespace Orvane {

class Monster;

// A hazard that works for the player: it grows in, takes the opponent's monsters within its radius out of the fight,
// pulls them up its funnel and wears them down, then collapses, kills what it still holds and removes itself.
class Tornado : public NQBehaviour {
public:
    static constexpr float GROW_TIME = 2.0f;
    static constexpr float COLLAPSE_TIME = 1.0f;
    static constexpr float TICK_LENGTH = 0.1f;
    // The pull aims this high above the tornado's foot.
    static constexpr float FUNNEL_HEIGHT = 3.0f;
    static constexpr float PULL_FORCE = 1000.0f;
    static constexpr float TICK_DAMAGE_PER_SECOND = 3.0f;
    static constexpr float COLLAPSE_DAMAGE = 100.0f;

    float _tornadoRadius = 0;
    float _timerBetweenSearchNewMonsters = 0.5f;
    float _duration = 4;

    // Raised the first time a run of this tornado takes a monster out of the fight.
    Platform::Event<Monster*> OnCatch;

    // Another run of the routine, with its own caught list, timers and collapse.
    void LaunchTornado();

protected:
    void Awake() override;
    void Start() override;

private:
    struct Run;
    // The opponent's monsters within the radius, once per collider found.
    std::vector<Platform::Ref<Monster>> GetAllEnemy() const;
    void FrameStep(Run& run);
    void Collapse(const std::shared_ptr<Run>& run);

    Platform::Vector3 _scaleFullGrown = Platform::Vector3::one();
};

}  // namespace Orvane
