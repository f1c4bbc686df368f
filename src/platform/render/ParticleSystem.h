#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Renderer.h"

namespace Orvane::Platform {

// Simple particles simulated on the CPU in world space with game time: a cone (or sphere) of emission around the
// Transform's forward, a steady rate and bursts, lifetime, speed, size and colour over life, and gravity. Its own
// random sequence keeps effects from disturbing the game's random numbers.
class ParticleSystem : public Renderer {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
    };

    float duration = 1.0f;  // seconds of emission per cycle
    bool looping = true;
    bool playOnAwake = true;  // plays each time it is enabled
    float startLifetime = 1.0f;
    float startSpeed = 5.0f;
    float startSize = 0.3f;
    float endSizeMultiplier = 1.0f;  // size at the end of life, as a multiple of startSize
    Color startColor = Color::white();
    Color endColor{1, 1, 1, 0};
    float gravityModifier = 0.0f;  // times 9.81 down
    float emissionRate = 10.0f;    // particles per second while playing
    int burstCount = 0;            // particles emitted at once on Play
    int maxParticles = 1000;
    float shapeAngle = 25.0f;   // half-angle of the emission cone in degrees; 90 a half sphere, 180 every direction
    float shapeRadius = 0.0f;   // particles start within this distance of the Transform
    uint32_t randomSeed = 0;    // 0: seeded from where the system stands when it plays

    void Play();
    // Stops emitting; live particles fade out unless `clear`.
    void Stop(bool clear = false);
    void Clear() { _particles.clear(); }
    void Emit(int count);
    bool isPlaying() const { return _playing; }
    // Playing or with particles still alive.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& particles() const { return _particles; }

    float SizeAt(const Particle& particle) const;
    Color ColorAt(const Particle& particle) const;

    // Advances the particles by `deltaTime` seconds (Update does this with game time).
    void Simulate(float deltaTime);

protected:
    void OnEnable() override;
    void Update() override;
    void AppendTo(RenderFrame& frame, const Matrix4x4& localToWorld) const override;

private:
    float NextUnit();

    std::vector<Particle> _particles;
    float _time = 0;
    float _emitDebt = 0;
    uint64_t _randomState = 0;
    bool _playing = false;
};

}  // namespace Orvane::Platform
