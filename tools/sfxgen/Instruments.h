#pragma once

#include <span>

#include "Synth.h"

namespace sfxgen {

class Rng;

// The voices of the music (and of the stingers). Each renders one note: `seconds` is how long
// the note is held; the sound returned is longer by its release, so that notes overlap as
// they do when played.
class Instruments final {
public:
    Instruments() = delete;

    // Held chords: detuned saws behind a low-pass at `brightnessHz`, slow to swell and fade.
    static Sound Pad(std::span<const double> hz, double seconds, double brightnessHz, double attack = 0.4);
    // A horn: the filter opens with the breath and a slow vibrato comes in on long notes.
    static Sound Brass(double hz, double seconds, float brightness = 1.0f, double attack = 0.03);
    // Short bowed strings, for ostinatos.
    static Sound Staccato(double hz, double seconds);
    static Sound Bass(double hz, double seconds, double brightnessHz = 700.0);
    // Root, fifth and octave through a drive: a chugging power chord.
    static Sound PowerChord(double hz, double seconds);
    static Sound Bell(double hz, double seconds);
    // A glockenspiel-like ping, brighter and shorter than Bell.
    static Sound Glock(double hz);
    static Sound Pluck(Rng& rng, double hz, double seconds);

    static Sound Kick();
    static Sound Snare(Rng& rng, float weight = 1.0f);
    static Sound Hat(Rng& rng, bool open);
    static Sound Shaker(Rng& rng);
    static Sound Crash(Rng& rng);
    static Sound Timpani(Rng& rng, double hz, double tau = 0.6);
};

}  // namespace sfxgen
