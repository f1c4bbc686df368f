#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace Orvane::SoundGen {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// One note or noise burst. Pitched waves glide from startHz to endHz; noise takes the two as the cut-off of its
// low-pass filter instead.
struct Tone {
    Wave wave = Wave::Sine;
    float startHz = 440;
    float endHz = 440;
    float start = 0;     // seconds into the sound
    float duration = 0.1f;
    float gain = 1;
    float attack = 0.005f;  // linear rise
    float decay = 0;        // time constant of an exponential fall from the peak; 0 holds the level
    float release = 0.01f;  // linear fade at the end, so nothing clicks
    float duty = 0.5f;      // square waves only
    float vibratoHz = 0;
    float vibratoDepth = 0;  // fraction of the frequency
    float tremoloHz = 0;
    float tremoloDepth = 0;  // fraction of the level
    float lowpassHz = 0;     // 0: unfiltered (pitched waves)
};

// A mono sound being mixed, in floating point at the game's sample rate.
class Track {
public:
    static constexpr int SAMPLE_RATE = 22050;

    // `wrap` makes tones that run past the end continue at the start: a seamless loop.
    Track(float seconds, bool wrap = false);

    void Add(const Tone& tone);
    // Scales the loudest sample to `peak` (of full scale) and converts to a 16-bit clip.
    std::unique_ptr<Platform::AudioClip> ToClip(std::string name, float peak = 0.89f) const;

private:
    std::vector<float> _samples;
    bool _wrap;
    std::mt19937 _noise{20240601};  // fixed seed: the same files on every run
};

// Frequency of a note counted in semitones from A4 (440 Hz).
float Note(int semitonesFromA4);

}  // namespace Orvane::SoundGen
