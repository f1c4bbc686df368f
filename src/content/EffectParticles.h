#pragma once

#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"

namespace Orvane::Content {

// How one particle effect of ours looks and behaves.
struct ParticleLook {
    int burst = 0;          // particles emitted at once when played
    float rate = 0;         // particles per second while playing
    bool looping = false;   // emits until stopped
    float duration = 0.1f;  // seconds of emission of a one-shot
    float lifetime = 1;
    float speed = 1;
    float size = 0.2f;
    float endSize = 1;  // multiple of `size` at the end of a particle's life
    Platform::Color start = Platform::Color::white();
    Platform::Color end{1, 1, 1, 0};
    float gravity = 0;
    float angle = 25;  // half-angle of the emission cone; 180 in every direction
    float radius = 0.2f;
};

class EffectParticles {
public:
    static void Apply(Platform::ParticleSystem& particles, const ParticleLook& look);
    // A template of a one-shot effect that removes itself once its particles are done; an upward effect points its
    // emission cone (the object's forward) at the sky.
    static std::unique_ptr<Platform::GameObject> OneShot(const std::string& name, const ParticleLook& look,
                                                         bool upward);
    // Particles on a child of `owner`, at `localPosition`, silent until played.
    static Platform::ParticleSystem* Attach(Platform::GameObject& owner, const std::string& name,
                                            const ParticleLook& look, const Platform::Vector3& localPosition,
                                            bool upward);

    static Platform::Color Opaque(const Platform::Color& c) { return {c.r, c.g, c.b, 1}; }
    static Platform::Color Faded(const Platform::Color& c) { return {c.r, c.g, c.b, 0}; }
};

}  // namespace Orvane::Content
