/*
 * Simulates particles on the CPU and hands the renderer one bounding sphere for all of them.
 * Update calls Simulate while the system is alive; Simulate ages and moves the particles, drops
 * the expired ones, then turns the elapsed time into a whole number of new particles for Emit.
 * Play resets the clock and the emission debt and fires the burst. Positions are in world space,
 * so moving the Transform affects only where later particles are born.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/RenderFrame.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Orvane::Platform {

namespace {
constexpr float GRAVITY = 9.81f;

// Mixes the raw bits of the coordinates, so one place always gives one sequence. The final 1 keeps
// the origin, whose bits are all zero, from yielding state 0, which xorshift can never leave.
uint64_t SeedFrom(const Vector3& position) {
    uint32_t bits[3];
    std::memcpy(bits, &position, sizeof bits);
    return (uint64_t{bits[0]} * 0x9E3779B97F4A7C15ull) ^ (uint64_t{bits[1]} << 21) ^ (uint64_t{bits[2]} << 42) ^ 1;
}
}  // namespace

void ParticleSystem::Play() {
    // A fixed seed restarts the same sequence on each Play; without one the state carries on, so
    // replays differ.
    if (_randomState == 0 || randomSeed != 0)
        _randomState = randomSeed != 0 ? randomSeed : SeedFrom(transform()->position());
    _playing = true;
    _time = 0;
    _emitDebt = 0;
    Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
    _playing = false;
    if (clear) Clear();
}

float ParticleSystem::NextUnit() {
    // xorshift64*: small, fast and good enough for sparks.
    _randomState ^= _randomState >> 12;
    _randomState ^= _randomState << 25;
    _randomState ^= _randomState >> 27;
    // The shift leaves the top 24 bits, which a float holds exactly, so the result is at least 0
    // and below 1.
    return static_cast<float>((_randomState * 0x2545F4914F6CDD1Dull) >> 40) / static_cast<float>(1u << 24);
}

void ParticleSystem::Emit(int count) {
    // Emit can be called before any Play, when the state is still 0.
    if (_randomState == 0) _randomState = randomSeed != 0 ? randomSeed : SeedFrom(transform()->position());
    const Vector3 origin = transform()->position();
    const Quaternion rotation = transform()->rotation();
    const float cosMax = std::cos(Mathf::Clamp(shapeAngle, 0.0f, 180.0f) * Mathf::Deg2Rad);
    // A burst grows the storage once, not particle by particle.
    const size_t wanted = std::min(_particles.size() + static_cast<size_t>(std::max(count, 0)),
                                   static_cast<size_t>(std::max(maxParticles, 0)));
    // At least doubling the capacity keeps a steady trickle of small emissions from reallocating
    // each time.
    if (wanted > _particles.capacity()) _particles.reserve(std::max(wanted, 2 * _particles.capacity()));
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < maxParticles; ++i) {
        // Uniform over the spherical cap around forward.
        const float cosTheta = 1.0f - NextUnit() * (1.0f - cosMax);
        const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
        const float phi = 2.0f * Mathf::PI * NextUnit();
        const Vector3 direction = rotation * Vector3(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
        Particle particle;
        // The cube root spreads the distances evenly by volume: a draw of 0.125 lands at half the
        // radius.
        particle.position = origin + direction * (shapeRadius * std::cbrt(NextUnit()));
        particle.velocity = direction * startSpeed;
        // The floor keeps SizeAt and ColorAt from dividing by zero.
        particle.lifetime = std::max(startLifetime, 1e-3f);
        _particles.push_back(particle);
    }
}

float ParticleSystem::SizeAt(const Particle& particle) const {
    return startSize * Mathf::LerpUnclamped(1.0f, endSizeMultiplier, particle.age / particle.lifetime);
}

Color ParticleSystem::ColorAt(const Particle& particle) const {
    return Color::Lerp(startColor, endColor, particle.age / particle.lifetime);
}

void ParticleSystem::Simulate(float deltaTime) {
    if (deltaTime <= 0) return;
    const Vector3 gravity = Vector3::down() * (GRAVITY * gravityModifier * deltaTime);
    for (Particle& particle : _particles) {
        particle.age += deltaTime;
        particle.velocity += gravity;
        particle.position += particle.velocity * deltaTime;
    }
    // Removing the expired before emitting frees their places under maxParticles.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!_playing) return;
    // A one-shot system emits only for the part of the step inside its duration: with duration 1,
    // _time 0.9 and a step of 0.25, that is 0.1 seconds.
    const float emitting = looping ? deltaTime : std::clamp(duration - _time, 0.0f, deltaTime);
    _time += deltaTime;
    _emitDebt += emissionRate * emitting;
    // The fraction is carried over: a debt of 1.12 emits one particle and keeps 0.12.
    const int due = static_cast<int>(_emitDebt);
    _emitDebt -= static_cast<float>(due);
    Emit(due);
    if (!looping && _time >= duration && _particles.empty()) _playing = false;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    // A silent system (a monster's aura between buffs) has nothing to move: most of them, most of the time.
    if (IsAlive()) Simulate(gameObject()->scene()->clock().deltaTime());
}

void ParticleSystem::AppendTo(RenderFrame& frame, const Matrix4x4& localToWorld) const {
    if (_particles.empty()) return;
    Vector3 low = _particles.front().position, high = low;
    float largest = 0;
    for (const Particle& particle : _particles) {
        low = {std::min(low.x, particle.position.x), std::min(low.y, particle.position.y),
               std::min(low.z, particle.position.z)};
        high = {std::max(high.x, particle.position.x), std::max(high.y, particle.position.y),
                std::max(high.z, particle.position.z)};
        largest = std::max(largest, SizeAt(particle));
    }
    frame.AddUnlit(UnlitDraw::Kind::Particles, *this, localToWorld, (low + high) * 0.5f,
                   (high - low).magnitude() * 0.5f + largest);
}

}  // namespace Orvane::Platform
