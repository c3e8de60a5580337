/*
 * Builds each note or drum hit as a fresh Sound. The sustained voices run oscillators through a
 * low-pass and shape them with Adsr, while bells, plucks and drums are layered from Synth's
 * ready-made parts. Pitched voices with a held length add their release to the buffer, so the
 * caller gets more samples than it asked to hold. Voices that take an Rng use the caller's by
 * reference, so the order of calls can affect later draws.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>

#include "Biquad.h"
#include "Oscillator.h"
#include "Rng.h"
#include "Track.h"

namespace sfxgen {

namespace {

constexpr double kDt = 1.0 / Track::kRate;

// Attack, decay to `sustain`, hold until `held`, release: the usual gate of a played note.
float Adsr(double t, double held, double attack, double decay, float sustain, double release) {
    float level = 0.0f;
    // Freezing the time at `held` makes the release start from the level actually reached. A note
    // held 0.02 s with a 0.04 s attack is released from 0.5, without a jump to full level.
    const double at = std::min(t, held);
    if (at < attack) level = static_cast<float>(at / attack);
    else level = sustain + (1.0f - sustain) * static_cast<float>(std::exp(-(at - attack) / decay));
    if (t > held) {
        const double after = t - held;
        // The exponential alone would never reach zero, so a linear ramp multiplies it and ends
        // the note exactly at `release`. Halfway through, the factor is exp(-2) * 0.5, about 0.07.
        level *= static_cast<float>(std::exp(-after / (release / 4.0)) * std::max(0.0, 1.0 - after / release));
    }
    return level;
}

// Turns a pitch offset into a frequency ratio, 1200 cents being an octave: -8 gives about 0.9954.
double Cents(double cents) { return std::pow(2.0, cents / 1200.0); }

}  // namespace

Sound Instruments::Pad(std::span<const double> hz, double seconds, double brightnessHz, double attack) {
    const double release = 0.9;
    Sound sound(Synth::Frames(seconds + release), 0.0f);
    for (std::size_t n = 0; n < hz.size(); ++n) {
        // Different starting phases keep the three saws of a note from stepping together at the
        // first sample.
        Oscillator voices[] = {Oscillator(0.1 * n), Oscillator(0.37 + 0.1 * n), Oscillator(0.71 + 0.1 * n)};
        const double detune[] = {Cents(-8.0), 1.0, Cents(7.0)};
        for (std::size_t i = 0; i < sound.size(); ++i) {
            float value = 0.0f;
            for (int v = 0; v < 3; ++v) value += voices[v].Saw(hz[n] * detune[v]);
            sound[i] += value / 3.0f;
        }
    }
    Biquad low;
    low.SetLowpass(brightnessHz, 0.6);
    // Detuned notes add up roughly in power, so the level is divided by the square root of their
    // number: four notes are scaled by 0.5. The max avoids a division by zero when no notes are
    // given.
    const float scale = 1.0f / std::sqrt(static_cast<float>(std::max<std::size_t>(1, hz.size())));
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double t = static_cast<double>(i) * kDt;
        sound[i] = scale * Adsr(t, seconds, attack, 1.0, 1.0f, release) * low.Process(sound[i]);
    }
    return sound;
}

Sound Instruments::Brass(double hz, double seconds, float brightness, double attack) {
    const double release = 0.12;
    Sound sound(Synth::Frames(seconds + release), 0.0f);
    Oscillator a(0.0);
    Oscillator b(0.5);
    Oscillator vibrato;
    Biquad low;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double t = static_cast<double>(i) * kDt;
        const float envelope = Adsr(t, seconds, attack, 0.15, 0.75f, release);
        // The vibrato is absent for the first 0.25 s, then grows to its full 0.4 percent, about 7
        // cents, by 0.55 s. Short notes therefore stay steady.
        const double depth = 0.004 * std::clamp((t - 0.25) / 0.3, 0.0, 1.0);
        const double pitch = hz * (1.0 + depth * vibrato.Sine(5.2));
        // The cutoff follows the envelope, from hz in silence to 8 * hz at full level with
        // brightness 1, and 6.25 * hz at the 0.75 sustain. Once per 16 samples is enough for so
        // slow a change, and i = 0 sets the filter before its first use.
        if (i % 16 == 0) low.SetLowpass(hz * (1.0 + brightness * 7.0 * envelope), 0.9);
        sound[i] = envelope * low.Process(0.5f * (a.Saw(pitch * Cents(-4.0)) + b.Saw(pitch * Cents(4.0))));
    }
    return sound;
}

Sound Instruments::Staccato(double hz, double seconds) {
    Sound sound(Synth::Frames(seconds + 0.1), 0.0f);
    Oscillator a(0.2);
    Oscillator b(0.6);
    Biquad low;
    low.SetLowpass(std::min(3200.0, hz * 10.0), 0.7);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double t = static_cast<double>(i) * kDt;
        const float envelope = Adsr(t, seconds, 0.008, 0.08, 0.45f, 0.08);
        sound[i] = envelope * low.Process(0.5f * (a.Saw(hz * Cents(-6.0)) + b.Saw(hz * Cents(6.0))));
    }
    return sound;
}

Sound Instruments::Bass(double hz, double seconds, double brightnessHz) {
    Sound sound(Synth::Frames(seconds + 0.08), 0.0f);
    Oscillator saw;
    Oscillator sub;
    Biquad low;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double t = static_cast<double>(i) * kDt;
        const float envelope = Adsr(t, seconds, 0.005, 0.2, 0.6f, 0.08);
        if (i % 16 == 0) low.SetLowpass(brightnessHz * (0.6 + 0.8 * envelope), 0.8);
        // The sine bypasses the filter, so the fundamental stays firm while the cutoff moves from
        // 1.4 times brightnessHz at the peak to 1.08 times at the sustain.
        sound[i] = envelope * (0.55f * low.Process(saw.Saw(hz)) + 0.6f * sub.Sine(hz));
    }
    return sound;
}

Sound Instruments::PowerChord(double hz, double seconds) {
    Sound sound(Synth::Frames(seconds + 0.06), 0.0f);
    Oscillator voices[] = {Oscillator(0.0), Oscillator(0.3), Oscillator(0.6)};
    // 1.4983 is the tempered fifth, seven semitones, so it agrees with notes tuned by MIDI number.
    const double ratios[] = {1.0, 1.4983, 2.0};
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double t = static_cast<double>(i) * kDt;
        float value = 0.0f;
        for (int v = 0; v < 3; ++v) value += voices[v].Saw(hz * ratios[v]);
        // The envelope goes on before the drive, so the signal being driven is stronger at the
        // attack than in the sustain.
        sound[i] = Adsr(t, seconds, 0.003, 0.12, 0.5f, 0.06) * value / 3.0f;
    }
    Synth::Drive(sound, 3.0f);
    Synth::SweepLowpass(sound, 2600.0, 1400.0);
    return sound;
}

Sound Instruments::Bell(double hz, double seconds) {
    Sound sound = Synth::Fm(hz, 3.5, 2.2, seconds + 1.5, 0.002, 0.5 + 0.4 * seconds);
    const Synth::Partial body[] = {{hz, 0.5f, 0.9}, {hz * 2.0, 0.2f, 0.5}};
    Synth::Add(sound, Synth::Modal(body, seconds + 1.5), 0.0);
    return sound;
}

Sound Instruments::Glock(double hz) {
    const Synth::Partial bar[] = {{hz, 1.0f, 0.35}, {hz * 2.76, 0.3f, 0.12}, {hz * 5.4, 0.1f, 0.05}};
    return Synth::Modal(bar, 1.2);
}

Sound Instruments::Pluck(Rng& rng, double hz, double seconds) {
    Sound sound = Synth::Pluck(rng, hz, seconds + 0.6, 0.55f, 0.75f);
    // Damped by the hand once the note is over.
    for (std::size_t i = Synth::Frames(seconds); i < sound.size(); ++i) {
        // The decay is timed from the end of the hold, so the damping sets in smoothly there.
        sound[i] *= Synth::Decay(static_cast<double>(i) * kDt - seconds, 0.08);
    }
    return sound;
}

Sound Instruments::Kick() {
    Sound sound = Synth::Thud(0.35, 160.0, 48.0, 0.11);
    const Synth::Partial click[] = {{1800.0, 0.25f, 0.004}};
    Synth::Add(sound, Synth::Modal(click, 0.02), 0.0);
    return sound;
}

Sound Instruments::Snare(Rng& rng, float weight) {
    // `weight` acts twice: it lengthens the noise's decay and raises the drum body below it. At 1
    // these are 0.08 and 0.5.
    Sound sound = Synth::Noise(rng, 0.25, 900.0, 8000.0, 0.001, 0.05 + 0.03 * weight);
    Synth::Add(sound, Synth::Thud(0.12, 330.0, 185.0, 0.04), 0.0, 0.5f * weight);
    return sound;
}

Sound Instruments::Hat(Rng& rng, bool open) {
    return Synth::Noise(rng, open ? 0.35 : 0.06, 6500.0, 10500.0, 0.0005, open ? 0.09 : 0.012);
}

Sound Instruments::Shaker(Rng& rng) { return Synth::Noise(rng, 0.09, 4000.0, 10000.0, 0.012, 0.02); }

Sound Instruments::Crash(Rng& rng) {
    Sound sound = Synth::Noise(rng, 2.0, 3000.0, 10500.0, 0.002, 0.6);
    Synth::Add(sound, Synth::Noise(rng, 0.3, 800.0, 4000.0, 0.001, 0.05), 0.0, 0.4f);
    return sound;
}

Sound Instruments::Timpani(Rng& rng, double hz, double tau) {
    // `tau` sets the lengths as well as the decays: 0.7 asks for 2.1 s of thud and 1.4 s of
    // overtones.
    Sound sound = Synth::Thud(tau * 3.0, hz * 1.25, hz, tau);
    const Synth::Partial overtones[] = {{hz * 1.5, 0.35f, tau * 0.5}, {hz * 1.98, 0.2f, tau * 0.35}};
    Synth::Add(sound, Synth::Modal(overtones, tau * 2.0), 0.0);
    Synth::Add(sound, Synth::Noise(rng, 0.08, 80.0, 1200.0, 0.001, 0.015), 0.0, 0.4f);
    return sound;
}

}  // namespace sfxgen
