/*
 * Builds the sound effects from a few synthetic tones apiece. Each maker opens a Track of fixed
 * length, mixes tones into it and turns it into a named clip; MakeEffects runs the makers in a
 * fixed order and then adds the monster cries. ToClip rescales the finished mix, so a gain sets a
 * tone's loudness against the others in its effect, not the loudness of the clip. These tracks do
 * not wrap: whatever runs past the track's length is cut off, so a longer tone may need a longer
 * track.
 */
#include <cmath>
#include <string>

#include "Sounds.h"
#include "Synth.h"

namespace Orvane::SoundGen {

namespace {
using Clip = std::unique_ptr<Platform::AudioClip>;

// Enough cries for every monster template; a monster's `monsterId` picks its cry.
constexpr int MONSTER_CRIES = 27;

// Semitones from A4 of the notes the jingles use.
constexpr int C5 = 3, E5 = 7, G5 = 10, B5 = 14, C6 = 15, E6 = 19, G6 = 22, B6 = 26;
// Notes below A4 are negative; an octave is 12 steps, so G4 is -2 where G5 is 10.
constexpr int G4 = -2, FS4 = -3, F4 = -4, E4 = -5;

// A struck bell: a sine with a quieter, faster-fading inharmonic partial.
void Bell(Track& track, float start, float hz, float length, float gain) {
    // With a time constant of a third of the length, the tone has fallen to about 5% (e^-3) at its
    // end, and the default release fades out the rest.
    track.Add({.startHz = hz, .endHz = hz, .start = start, .duration = length, .gain = gain, .attack = 0.002f,
               .decay = length / 3});
    // 2.76 is no whole multiple of the pitch, which is what makes the sound metallic.
    track.Add({.startHz = hz * 2.76f, .endHz = hz * 2.76f, .start = start, .duration = length * 0.6f,
               .gain = gain * 0.35f, .attack = 0.002f, .decay = length / 6});
}

// A soft square note, filtered so it sings rather than buzzes.
void Chip(Track& track, float start, float hz, float length, float gain) {
    // The cut-off follows the pitch, so high and low notes keep the same tone colour.
    track.Add({.wave = Wave::Square, .startHz = hz, .endHz = hz, .start = start, .duration = length, .gain = gain,
               .attack = 0.004f, .decay = length / 2, .release = 0.03f, .lowpassHz = hz * 3});
}

Clip UIButton() {
    Track track(0.09f);
    track.Add({.startHz = 1250, .endHz = 820, .duration = 0.09f, .attack = 0.001f, .decay = 0.025f});
    // A 12 ms noise burst on top of the falling sine gives the press its click.
    track.Add({.wave = Wave::Noise, .startHz = 6000, .endHz = 6000, .duration = 0.012f, .gain = 0.4f,
               .attack = 0.0005f, .release = 0.006f});
    return track.ToClip("UIButton");
}

Clip Tick() {
    Track track(0.05f);
    track.Add({.startHz = 1800, .endHz = 1700, .duration = 0.05f, .attack = 0.001f, .decay = 0.012f});
    return track.ToClip("Tick");
}

Clip DiceThrow() {
    Track track(0.38f);
    track.Add({.wave = Wave::Noise, .startHz = 300, .endHz = 2600, .duration = 0.22f, .attack = 0.15f,
               .release = 0.05f});
    // Starts 0.02 s before the rising burst ends, while that one is fading, so the swish turns
    // downward without a gap.
    track.Add({.wave = Wave::Noise, .startHz = 2600, .endHz = 500, .start = 0.2f, .duration = 0.18f, .decay = 0.07f,
               .release = 0.05f});
    // A peak below the default 0.89 keeps this noise quieter than most effects.
    return track.ToClip("DiceThrow", 0.7f);
}

Clip DiceLand() {
    Track track(0.32f);
    // The gaps shrink from 0.1 to 0.07 to 0.05 s, as with a die coming to rest. The last thud ends
    // at 0.30 s, inside the track.
    const float bounces[] = {0.0f, 0.1f, 0.17f, 0.22f};
    float gain = 1;
    for (float at : bounces) {
        track.Add({.wave = Wave::Noise, .startHz = 1400, .endHz = 900, .start = at, .duration = 0.06f, .gain = gain,
                   .attack = 0.0008f, .decay = 0.012f});
        track.Add({.startHz = 210, .endHz = 130, .start = at, .duration = 0.08f, .gain = gain * 0.8f,
                   .attack = 0.001f, .decay = 0.02f});
        // The four bounces play at 1, 0.55, 0.30 and 0.17.
        gain *= 0.55f;
    }
    return track.ToClip("DiceLand");
}

Clip Summon() {
    Track track(0.62f);
    // Notes start 0.09 s apart but last 0.3 s, so the first is still sounding when the fourth
    // enters at 0.27 s and the arpeggio blends into a chord.
    const int notes[] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i)
        track.Add({.wave = Wave::Triangle, .startHz = Note(notes[i]), .endHz = Note(notes[i]), .start = 0.09f * i,
                   .duration = 0.3f, .gain = 0.7f, .attack = 0.004f, .decay = 0.12f, .release = 0.05f});
    // A shimmer an octave above the last note: the tremolo drops it to a fifth of its level 14
    // times a second.
    track.Add({.startHz = Note(C6 + 12), .endHz = Note(C6 + 12), .start = 0.25f, .duration = 0.37f, .gain = 0.25f,
               .attack = 0.05f, .release = 0.15f, .vibratoHz = 9, .vibratoDepth = 0.01f, .tremoloHz = 14,
               .tremoloDepth = 0.8f});
    return track.ToClip("Summon");
}

Clip Evolve() {
    Track track(0.76f);
    track.Add({.wave = Wave::Square, .startHz = 180, .endHz = 1100, .duration = 0.5f, .gain = 0.6f, .attack = 0.02f,
               .release = 0.08f, .duty = 0.3f, .vibratoHz = 11, .vibratoDepth = 0.02f, .lowpassHz = 2500});
    // The bells come in from 0.45 s, over the fading end of the sweep.
    Bell(track, 0.45f, Note(E6), 0.3f, 0.6f);
    Bell(track, 0.52f, Note(B6), 0.24f, 0.45f);
    return track.ToClip("Evolve");
}

Clip Hit() {
    Track track(0.16f);
    track.Add({.wave = Wave::Noise, .startHz = 3200, .endHz = 600, .duration = 0.12f, .attack = 0.001f,
               .decay = 0.03f});
    track.Add({.startHz = 320, .endHz = 90, .duration = 0.16f, .gain = 0.9f, .attack = 0.001f, .decay = 0.05f});
    return track.ToClip("Hit");
}

Clip Death() {
    Track track(0.52f);
    track.Add({.wave = Wave::Square, .startHz = 460, .endHz = 70, .duration = 0.5f, .gain = 0.7f, .attack = 0.003f,
               .decay = 0.25f, .release = 0.06f, .vibratoHz = 13, .vibratoDepth = 0.05f, .lowpassHz = 1500});
    track.Add({.wave = Wave::Noise, .startHz = 1800, .endHz = 300, .start = 0.05f, .duration = 0.45f, .gain = 0.4f,
               .attack = 0.02f, .decay = 0.15f, .release = 0.08f});
    return track.ToClip("Death");
}

Clip Buff() {
    Track track(0.46f);
    Bell(track, 0, Note(E6), 0.3f, 0.8f);
    // A fifth above the first bell, ending exactly with the track at 0.46 s.
    Bell(track, 0.1f, Note(B6), 0.36f, 0.7f);
    return track.ToClip("Buff");
}

Clip Tornado() {
    Track track(0.8f);
    // For noise the vibrato moves the filter's cut-off, here by 40% either way three times a
    // second, while the tremolo dips to half level seven times a second.
    track.Add({.wave = Wave::Noise, .startHz = 400, .endHz = 1600, .duration = 0.8f, .attack = 0.2f, .release = 0.3f,
               .vibratoHz = 3, .vibratoDepth = 0.4f, .tremoloHz = 7, .tremoloDepth = 0.5f});
    return track.ToClip("Tornado", 0.7f);
}

Clip Reward() {
    Track track(0.38f);
    // Kept short, so that it gives way to the longer bell a fourth higher that starts at 0.07 s.
    Bell(track, 0, Note(B5), 0.09f, 0.7f);
    Bell(track, 0.07f, Note(E6), 0.31f, 0.9f);
    return track.ToClip("Reward");
}

Clip Unlock() {
    Track track(0.55f);
    const int notes[] = {G5, C6, E6, G6};
    // Each bell is shorter by its own delay, so the four end together at 0.55 s.
    for (int i = 0; i < 4; ++i) Bell(track, 0.07f * i, Note(notes[i]), 0.55f - 0.07f * i, 0.6f);
    return track.ToClip("Unlock");
}

Clip Win() {
    Track track(0.8f);
    const int notes[] = {C5, E5, G5};
    for (int i = 0; i < 3; ++i) Chip(track, 0.1f * i, Note(notes[i]), 0.12f, 0.6f);
    // Chip takes no vibrato, so the held last note is spelled out here with the same cut-off of
    // three times the pitch.
    track.Add({.wave = Wave::Square, .startHz = Note(C6), .endHz = Note(C6), .start = 0.3f, .duration = 0.5f,
               .gain = 0.6f, .attack = 0.01f, .decay = 0.4f, .release = 0.12f, .vibratoHz = 6, .vibratoDepth = 0.01f,
               .lowpassHz = Note(C6) * 3});
    track.Add({.wave = Wave::Triangle, .startHz = Note(C5 - 12), .endHz = Note(C5 - 12), .start = 0.3f,
               .duration = 0.5f, .gain = 0.5f, .attack = 0.01f, .decay = 0.4f, .release = 0.12f});
    return track.ToClip("Win");
}

Clip Lose() {
    Track track(0.8f);
    const int notes[] = {G4, FS4, F4};
    for (int i = 0; i < 3; ++i)
        track.Add({.wave = Wave::Saw, .startHz = Note(notes[i]), .endHz = Note(notes[i]) * 0.98f, .start = 0.16f * i,
                   .duration = 0.16f, .gain = 0.6f, .attack = 0.01f, .release = 0.03f, .lowpassHz = 900});
    // The last note sags by about a semitone (0.94), where the three before it drop by only a
    // third of one (0.98).
    track.Add({.wave = Wave::Saw, .startHz = Note(E4), .endHz = Note(E4) * 0.94f, .start = 0.48f, .duration = 0.32f,
               .gain = 0.6f, .attack = 0.01f, .decay = 0.3f, .release = 0.1f, .vibratoHz = 6, .vibratoDepth = 0.025f,
               .lowpassHz = 900});
    return track.ToClip("Lose");
}

// Victory cries, one per monster: each its own voice (wave, register, vibrato), rising then falling.
Clip MonsterCry(int id) {
    const Wave waves[] = {Wave::Saw, Wave::Square, Wave::Triangle};
    // Neighbouring ids get different waves. The two voices of a register that share a wave, such
    // as 0 and 3, are three steps apart in pitch.
    const Wave wave = waves[id % 3];
    // Three registers of six voices: the middle one, a higher one, and a deep one for the largest monsters; the nine
    // monsters from id 18 on share a fourth register, nine steps to the octave, between the middle and the high one.
    const float octave = id >= 18 ? 1.25f : id >= 12 ? 0.75f : id >= 6 ? 1.5f : 1.0f;
    // The shared register is offset by a quarter step: id 18 sits at 0.25 and id 26 at 8.25 of
    // nine.
    const float step = static_cast<float>(id >= 18 ? id - 18 : id % 6) + (id >= 18 ? 0.25f : 0.0f);
    // Id 7 is step 1 of the high register: 150 * 2^(1/6) * 1.5, about 253 Hz. Id 20 is step 2.25
    // of nine: 150 * 2^(1/4) * 1.25, about 223 Hz.
    const float base = 150.0f * std::pow(2.0f, step / (id >= 18 ? 9.0f : 6.0f)) * octave;
    // 0 leaves the triangle unfiltered, as it has few overtones to tame.
    const float brightness = wave == Wave::Triangle ? 0 : base * 4;
    Track track(0.42f);
    track.Add({.wave = wave, .startHz = base, .endHz = base * 1.6f, .duration = 0.14f, .gain = 0.8f, .attack = 0.01f,
               .release = 0.0f, .duty = 0.35f, .vibratoHz = 7.0f + id, .vibratoDepth = 0.03f,
               .lowpassHz = brightness});
    // Picks up at the pitch and gain where the rise stopped. The rise has no release and this tone
    // no attack, so the level does not dip at the join; change the two together.
    track.Add({.wave = wave, .startHz = base * 1.6f, .endHz = base * 0.9f, .start = 0.14f, .duration = 0.28f,
               .gain = 0.8f, .attack = 0.0f, .decay = 0.15f, .release = 0.06f, .duty = 0.35f,
               .vibratoHz = 7.0f + id, .vibratoDepth = 0.05f, .lowpassHz = brightness});
    track.Add({.wave = Wave::Noise, .startHz = base * 8, .endHz = base * 3, .duration = 0.2f, .gain = 0.15f,
               .attack = 0.02f, .decay = 0.08f, .release = 0.05f});
    return track.ToClip("Monster" + std::to_string(id));
}
}  // namespace

std::vector<Clip> MakeEffects() {
    std::vector<Clip> effects;
    // The list works because these makers share one signature. MonsterCry takes an id and so needs
    // its own loop.
    for (Clip (*make)() : {UIButton, Tick, DiceThrow, DiceLand, Summon, Evolve, Hit, Death, Buff, Tornado, Reward,
                           Unlock, Win, Lose})
        effects.push_back(make());
    // Ids from 27 up would climb past the octave that the fourth register is divided into.
    for (int id = 0; id < MONSTER_CRIES; ++id) effects.push_back(MonsterCry(id));
    return effects;
}

}  // namespace Orvane::SoundGen
