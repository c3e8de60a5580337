#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace sfxgen {

class Rng;

using Sound = std::vector<float>;

enum class Wave { Sine, Saw, Square, Triangle };

// The building blocks of the sound effects: struck objects, filtered noise, sweeps and plucked
// strings, each rendered on its own so that a clip is a mix of a few of them.
class Synth final {
public:
    Synth() = delete;

    static std::size_t Frames(double seconds);
    // Equal temperament, 69 = A 440 Hz.
    static double NoteHz(double midiNote);
    // 1 at the start, 1/e after `tau` seconds.
    static float Decay(double t, double tau);
    // A straight rise over `attack` seconds, then Decay.
    static float Strike(double t, double attack, double tau);

    // One mode of a struck object: its pitch, loudness and how long it rings.
    struct Partial {
        double hz = 440.0;
        float amplitude = 1.0f;
        double tau = 0.1;
    };
    // A struck bar, plate, coin or bell: its modes ringing down together.
    static Sound Modal(std::span<const Partial> partials, double seconds);
    // White noise kept between `lowHz` and `highHz`, shaped by Strike.
    static Sound Noise(Rng& rng, double seconds, double lowHz, double highHz, double attack, double tau);
    // Noise through a narrow band that sweeps from `fromHz` to `toHz` as it swells and fades:
    // air moved by a blade, an arrow or a spell.
    static Sound Whoosh(Rng& rng, double seconds, double fromHz, double toHz, double q);
    // A sine whose pitch falls from `fromHz` to `toHz`: the body of a thump or a drum.
    static Sound Thud(double seconds, double fromHz, double toHz, double tau);
    // A tone gliding exponentially from `fromHz` to `toHz`.
    static Sound Glide(Wave wave, double seconds, double fromHz, double toHz, double attack, double tau);
    // A plucked string (Karplus-Strong); `brightness` 0..1, `sustain` 0..1.
    static Sound Pluck(Rng& rng, double hz, double seconds, float brightness, float sustain);
    // Two-operator FM: bells at non-integer ratios, brass and woodwinds at integer ones; the
    // index falls with the loudness, so struck notes mellow as they ring.
    static Sound Fm(double hz, double ratio, double index, double seconds, double attack, double tau);
    // `grains` short noisy ticks scattered over `seconds`, thinning out towards the end:
    // gravel, debris, crumbling stone.
    static Sound Crumble(Rng& rng, double seconds, int grains, double lowHz, double highHz, double grainTau);
    // `count` tiny high pings at random times: magic glitter.
    static Sound Sparkle(Rng& rng, double seconds, int count, double lowHz, double highHz);

    // Adds `sound` × `gain` into `into` from `atSeconds`, growing `into` as needed.
    static void Add(Sound& into, std::span<const float> sound, double atSeconds, float gain = 1.0f);
    // A low-pass of the whole sound with a cutoff that moves from `fromHz` to `toHz`.
    static void SweepLowpass(Sound& sound, double fromHz, double toHz, double q = 0.707);
    static void Highpass(Sound& sound, double hz);
    // tanh drive: grit for blasts and power chords.
    static void Drive(Sound& sound, float amount);
};

}  // namespace sfxgen
