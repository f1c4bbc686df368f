#pragma once

#include <array>
#include <vector>

#include "arena/LookAtPlayer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace Orvane {

namespace Platform {
class Image;
}
class ADamageable;
class Monster;

// The bar over a monster or a dicer: a fill of the hit points left, a marker at each hit point, and an overlay while
// the damageable is shielded. It faces the camera, takes the colour of the monster's owner, and rebuilds its markers
// when the maximum changes (the grow buff).
class HpBar : public LookAtPlayer {
public:
    static constexpr int HP_STEP = 1;
    // A bar with more hit points than this many steps marks rounder amounts instead (2, 5, 10, 20, 50, ... hit points
    // a marker), so a dicer with a hundred hit points shows a few readable ticks rather than a solid smear.
    static constexpr int MAX_STEPS = 12;

    // The bar; its first image is the fill.
    Platform::Ref<Platform::GameObject> hpBar;
    // Where the markers go: the first while it is active in the hierarchy, else the second.
    std::array<Platform::Ref<Platform::GameObject>, 2> layout;
    // One marker; a copy is anchored across the container at each hit point.
    Platform::Ref<Platform::GameObject> _step;
    Platform::Ref<Platform::GameObject> shieldOverlay;
    // When set, the fill takes this monster's owner's colour.
    Platform::Ref<Monster> monster;
    // The damageable to show; none: the nearest one on this object or above it.
    Platform::Ref<ADamageable> _forceDamageable;

    // Hit points each marker stands for: HP_STEP, or the smallest of 2, 5, 10, 20, 50, ... that keeps the markers
    // within MAX_STEPS.
    static float HitPointsPerStep(float maxHp);
    void GenerateSteps();

    ADamageable* damageable() const { return _damageable.Get(); }
    Platform::Image* fillBar() const { return _fillBar.Get(); }
    const std::vector<Platform::Ref<Platform::GameObject>>& steps() const { return _steps; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Platform::Ref<ADamageable> _damageable;
    Platform::Ref<Platform::Image> _fillBar;
    std::vector<Platform::Ref<Platform::GameObject>> _steps;
    // The maximum hit points the markers were last built for.
    float _maxHP = 0;
};

}  // namespace Orvane
