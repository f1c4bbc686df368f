/*
 * Renders tones into a shared buffer of samples and converts the result to a clip. Track::Add
 * computes a tone sample by sample: an oscillator or noise, then an optional low-pass filter, then
 * the envelope, summed onto what is already there. ToClip reads the buffer without changing it,
 * and does the scaling there, so the sum may exceed full scale while mixing.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace Orvane::SoundGen {

namespace {
constexpr double TAU = 6.283185307179586;

float Oscillator(Wave wave, double phase, float duty) {
    // Keeps the fraction of the phase, in [0, 1). For a square of duty 0.25 that gives 1.5 for a
    // quarter of the cycle and -0.5 for the rest, which averages to zero.
    const double cycle = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine: return static_cast<float>(std::sin(TAU * cycle));
        // Centred, so that narrow pulses carry no offset.
        case Wave::Square: return (cycle < duty ? 1.0f : -1.0f) - (2 * duty - 1);
        case Wave::Triangle: return static_cast<float>(cycle < 0.5 ? 4 * cycle - 1 : 3 - 4 * cycle);
        case Wave::Saw: return static_cast<float>(2 * cycle - 1);
        // Add draws noise itself and does not come here for it.
        case Wave::Noise: return 0;
    }
    return 0;
}

float Envelope(const Tone& tone, double t) {
    float level = tone.attack > 0 ? static_cast<float>(std::min(1.0, t / tone.attack)) : 1.0f;
    // The fall is counted from the end of the attack, so it starts at full level.
    if (tone.decay > 0 && t > tone.attack) level *= static_cast<float>(std::exp(-(t - tone.attack) / tone.decay));
    const double left = tone.duration - t;
    if (tone.release > 0 && left < tone.release) level *= static_cast<float>(std::max(0.0, left / tone.release));
    // Swings between full level and 1 - tremoloDepth, starting at full.
    if (tone.tremoloHz > 0)
        level *= 1 - tone.tremoloDepth * 0.5f * (1 - static_cast<float>(std::cos(TAU * tone.tremoloHz * t)));
    return level;
}
}  // namespace

float Note(int semitonesFromA4) { return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f); }

Track::Track(float seconds, bool wrap)
    : _samples(static_cast<size_t>(std::lround(seconds * SAMPLE_RATE)), 0.0f), _wrap(wrap) {}

void Track::Add(const Tone& tone) {
    const double rate = SAMPLE_RATE;
    const long first = std::lround(tone.start * rate);
    const long count = std::lround(tone.duration * rate);
    const long size = static_cast<long>(_samples.size());
    double phase = 0;
    // Filter state and phase start afresh for each tone, but _noise runs on through the track: an
    // extra noise tone changes the noise of those added after it.
    float filtered = 0;
    for (long i = 0; i < count; ++i) {
        long index = first + i;
        if (_wrap) index %= size;
        else if (index >= size) break;
        const double t = i / rate;
        const double progress = tone.duration > 0 ? t / tone.duration : 0;
        // Glides are exponential, so they sound even across octaves.
        double frequency = tone.startHz * std::pow(tone.endHz / tone.startHz, progress);
        if (tone.vibratoHz > 0) frequency *= 1 + tone.vibratoDepth * std::sin(TAU * tone.vibratoHz * t);

        float value;
        float cutoff = tone.lowpassHz;
        if (tone.wave == Wave::Noise) {
            // Straight from the engine's output: its sequence is fixed by the standard, unlike distributions'.
            value = static_cast<float>(_noise() / 2147483647.5 - 1.0);
            // Noise uses the gliding frequency as its cut-off, and lowpassHz is ignored.
            cutoff = static_cast<float>(frequency);
        } else {
            value = Oscillator(tone.wave, phase, tone.duty);
            // Summing small steps keeps the wave continuous while glide and vibrato change the
            // frequency.
            phase += frequency / rate;
        }
        if (cutoff > 0) {
            // One-pole smoothing: a 1500 Hz cut-off gives a of about 0.35, so the output moves 35%
            // of the way to the input at each sample.
            const float a = 1 - static_cast<float>(std::exp(-TAU * cutoff / rate));
            filtered += a * (value - filtered);
            value = filtered;
        }
        _samples[static_cast<size_t>(index)] += value * tone.gain * Envelope(tone, t);
    }
}

std::unique_ptr<Platform::AudioClip> Track::ToClip(std::string name, float peak) const {
    float loudest = 0;
    for (float sample : _samples) loudest = std::max(loudest, std::fabs(sample));
    // A silent track gets scale 0 instead of a division by zero.
    const float scale = loudest > 0 ? peak / loudest : 0;
    std::vector<int16_t> data(_samples.size());
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<int16_t>(std::lround(std::clamp(_samples[i] * scale, -1.0f, 1.0f) * 32767));
    return std::make_unique<Platform::AudioClip>(std::move(name), SAMPLE_RATE, 1, std::move(data));
}

}  // namespace Orvane::SoundGen
