/*
 * Composes the looping theme by laying tones on a grid of beats. MakeMusic walks the bars, and for
 * each one Harmony adds bass, pad and arpeggio from that bar's chord while Drums adds a beat that
 * stays the same. Both take the bar's start in seconds and add to one shared, wrapping track,
 * which is scaled once at the end.
 */
#include "Sounds.h"
#include "Synth.h"

namespace Orvane::SoundGen {

namespace {
constexpr float BEAT = 0.5f;  // 120 beats a minute
constexpr int BEATS_PER_BAR = 4;
// PROGRESSION is sized by this. Raising it without adding chords compiles, but fills the new bars
// with zeros, which play as A4.
constexpr int BARS = 4;

struct Chord {
    int root;      // bass note, semitones from A4
    int tones[3];  // chord tones around A4
};
// C, A minor, F, G: a bright, looping I-vi-IV-V.
constexpr Chord PROGRESSION[BARS] = {
    {-21, {-9, -5, -2}},
    {-24, {-12, -9, -5}},
    {-28, {-16, -12, -9}},
    {-26, {-14, -10, -7}},
};

void Drums(Track& track, float bar) {
    for (int beat = 0; beat < BEATS_PER_BAR; ++beat) {
        const float at = bar + beat * BEAT;
        // Beats 0 and 2 get a falling thump, 1 and 3 a noise burst with a short pitched body.
        if (beat % 2 == 0) {
            track.Add({.startHz = 130, .endHz = 45, .start = at, .duration = 0.2f, .gain = 0.9f, .attack = 0.001f,
                       .decay = 0.08f});
        } else {
            track.Add({.wave = Wave::Noise, .startHz = 5000, .endHz = 1500, .start = at, .duration = 0.14f,
                       .gain = 0.45f, .attack = 0.001f, .decay = 0.045f});
            track.Add({.startHz = 200, .endHz = 160, .start = at, .duration = 0.08f, .gain = 0.3f, .attack = 0.001f,
                       .decay = 0.03f});
        }
        // Half a beat late, so the tick falls between the beats.
        track.Add({.wave = Wave::Noise, .startHz = 9000, .endHz = 9000, .start = at + BEAT / 2, .duration = 0.04f,
                   .gain = 0.18f, .attack = 0.001f, .decay = 0.012f});
    }
}

void Harmony(Track& track, float bar, const Chord& chord) {
    const float barLength = BEAT * BEATS_PER_BAR;
    for (int eighth = 0; eighth < BEATS_PER_BAR * 2; ++eighth) {
        // The bass alternates between the root and its octave.
        const float hz = Note(chord.root + (eighth % 2 == 1 ? 12 : 0));
        track.Add({.wave = Wave::Triangle, .startHz = hz, .endHz = hz, .start = bar + eighth * BEAT / 2,
                   .duration = BEAT / 2, .gain = 0.55f, .attack = 0.004f, .decay = 0.14f, .release = 0.02f});
    }
    // The pad rings a little into the next bar; on the last bar that tail wraps to the start of the loop.
    for (int tone : chord.tones)
        track.Add({.wave = Wave::Triangle, .startHz = Note(tone), .endHz = Note(tone), .start = bar,
                   .duration = barLength + 0.3f, .gain = 0.12f, .attack = 0.25f, .release = 0.5f,
                   .vibratoHz = 5, .vibratoDepth = 0.003f});
    const int pattern[] = {0, 1, 2, 1};
    for (int sixteenth = 0; sixteenth < BEATS_PER_BAR * 4; ++sixteenth) {
        // Over the C chord this plays C5 E5 G5 E5 twice, then the same an octave higher from the
        // middle of the bar.
        const float hz = Note(chord.tones[pattern[sixteenth % 4]] + 12 + (sixteenth >= 8 ? 12 : 0));
        track.Add({.wave = Wave::Square, .startHz = hz, .endHz = hz, .start = bar + sixteenth * BEAT / 4,
                   .duration = BEAT / 4, .gain = 0.14f, .attack = 0.003f, .decay = 0.06f, .release = 0.02f,
                   .duty = 0.25f, .lowpassHz = hz * 2.5f});
    }
}
}  // namespace

std::unique_ptr<Platform::AudioClip> MakeMusic() {
    // 0.5 s * 4 beats * 4 bars makes a loop of 8 s.
    Track track(BEAT * BEATS_PER_BAR * BARS, true);
    for (int bar = 0; bar < BARS; ++bar) {
        const float start = bar * BEAT * BEATS_PER_BAR;
        Harmony(track, start, PROGRESSION[bar]);
        Drums(track, start);
    }
    return track.ToClip("Theme", 0.8f);
}

}  // namespace Orvane::SoundGen
