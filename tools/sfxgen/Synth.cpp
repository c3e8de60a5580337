/*
 * Renders the building blocks of the sound effects as mono sample buffers and offers the tools to
 * mix and shape them. Most generators follow one pattern: size the buffer with Frames, compute
 * each sample from a tone or filtered noise times an envelope, then let Tail ease the end to
 * silence. Add is the mixer, used by recipes and by the generators that scatter many small grains.
 * The random generators advance the caller's Rng, so their lengths and counts influence what is
 * drawn later.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Biquad.h"
#include "Oscillator.h"
#include "Rng.h"
#include "Track.h"

namespace sfxgen {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kDt = 1.0 / Track::kRate;
// Filter settings are refreshed this often in a sweep; finer steps are inaudible.
constexpr std::size_t kSweepBlock = 16;

// Moves by equal ratios, as pitch is heard: halfway from 220 to 1760 Hz is about 622 Hz, not 990.
// Both ends must be above zero.
double Sweep(double from, double to, double x) { return from * std::pow(to / from, std::clamp(x, 0.0, 1.0)); }

// The last fifth of a sound eases down to silence, so that a ring cut short does not click.
void Tail(Sound& sound) {
    // The fade is at least 4 ms, which takes over below 20 ms of sound, but not longer than the
    // sound itself. The last sample is multiplied by exactly 0, and an empty sound is left alone.
    const std::size_t frames = std::min(sound.size(), std::max(Synth::Frames(0.004), sound.size() / 5));
    for (std::size_t i = 0; i < frames; ++i) {
        const float x = static_cast<float>(i) / static_cast<float>(frames);
        sound[sound.size() - 1 - i] *= x * x * (3.0f - 2.0f * x);
    }
}

}  // namespace

// Zero and negative times give 0 frames, so Add places a part with a negative start at the
// beginning.
std::size_t Synth::Frames(double seconds) {
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::llround(seconds * Track::kRate));
}

double Synth::NoteHz(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }

float Synth::Decay(double t, double tau) { return static_cast<float>(std::exp(-t / tau)); }

float Synth::Strike(double t, double attack, double tau) {
    // With an attack of 0 this branch is not taken for any t from 0 up, so there is no division by
    // zero and the decay starts at full level.
    if (t < attack) return static_cast<float>(t / attack);
    return Decay(t - attack, tau);
}

Sound Synth::Modal(std::span<const Partial> partials, double seconds) {
    Sound sound(Frames(seconds), 0.0f);
    for (const Partial& p : partials) {
        // A mode above the Nyquist frequency would fold back as a stray low tone.
        if (p.hz >= 0.48 * Track::kRate) continue;
        for (std::size_t i = 0; i < sound.size(); ++i) {
            const double t = static_cast<double>(i) * kDt;
            // A two-sample rise keeps the strike from clicking without blunting it.
            const float rise = std::min(1.0f, static_cast<float>(i) * 0.5f);
            sound[i] += rise * p.amplitude * Decay(t, p.tau) * static_cast<float>(std::sin(kTwoPi * p.hz * t));
        }
    }
    Tail(sound);
    return sound;
}

Sound Synth::Noise(Rng& rng, double seconds, double lowHz, double highHz, double attack, double tau) {
    Sound sound(Frames(seconds), 0.0f);
    Biquad high;
    Biquad low;
    high.SetHighpass(lowHz, 0.707);
    low.SetLowpass(highHz, 0.707);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double t = static_cast<double>(i) * kDt;
        // The envelope multiplies the filtered noise, so the attack stays sharp whatever the
        // filters do. Each sample takes one draw, so a longer noise shifts all later draws.
        sound[i] = Strike(t, attack, tau) * low.Process(high.Process(rng.Bipolar()));
    }
    Tail(sound);
    return sound;
}

// Two equal bandpasses in series give a narrower band than one. No Tail is needed, because the
// swell itself returns to zero at the end; it peaks about 37 % of the way through.
Sound Synth::Whoosh(Rng& rng, double seconds, double fromHz, double toHz, double q) {
    Sound sound(Frames(seconds), 0.0f);
    Biquad first;
    Biquad second;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(sound.size());
        if (i % kSweepBlock == 0) {
            const double hz = Sweep(fromHz, toHz, x);
            first.SetBandpass(hz, q);
            second.SetBandpass(hz, q);
        }
        // Swells quickly and dies away more slowly, like air closing behind a blade.
        const double swell = std::pow(std::sin(std::numbers::pi * std::pow(x, 0.7)), 2.0);
        sound[i] = static_cast<float>(swell) * second.Process(first.Process(rng.Bipolar()));
    }
    return sound;
}

Sound Synth::Thud(double seconds, double fromHz, double toHz, double tau) {
    Sound sound(Frames(seconds), 0.0f);
    Oscillator body;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double t = static_cast<double>(i) * kDt;
        // The pitch drops faster than the loudness, which gives the punch. From 110 to 40 Hz with
        // a tau of 0.18, it has reached about 66 Hz after 63 ms.
        const double hz = toHz + (fromHz - toHz) * std::exp(-t / (0.35 * tau));
        sound[i] = Strike(t, 0.002, tau) * body.Sine(hz);
    }
    Tail(sound);
    return sound;
}

Sound Synth::Glide(Wave wave, double seconds, double fromHz, double toHz, double attack, double tau) {
    Sound sound(Frames(seconds), 0.0f);
    Oscillator osc;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double t = static_cast<double>(i) * kDt;
        const double hz = Sweep(fromHz, toHz, t / seconds);
        float value = 0.0f;
        switch (wave) {
            case Wave::Sine: value = osc.Sine(hz); break;
            case Wave::Saw: value = osc.Saw(hz); break;
            case Wave::Square: value = osc.Square(hz); break;
            case Wave::Triangle: value = osc.Triangle(hz); break;
        }
        sound[i] = Strike(t, attack, tau) * value;
    }
    Tail(sound);
    return sound;
}

Sound Synth::Pluck(Rng& rng, double hz, double seconds, float brightness, float sustain) {
    Sound sound(Frames(seconds), 0.0f);
    const double period = static_cast<double>(Track::kRate) / hz;
    // The delay line holds the whole samples of the period, less the filter's half. A period of
    // 100.8 gives a length of 100, a fraction of 0.3 and an allpass coefficient of 0.7 / 1.3 =
    // 0.54.
    const auto length = std::max<std::size_t>(2, static_cast<std::size_t>(std::floor(period - 0.5)));
    // The averaging filter delays by half a sample; an allpass makes up the rest of the period,
    // which keeps high strings in tune.
    const double fraction = std::clamp(period - 0.5 - static_cast<double>(length), 0.0, 1.0);
    const double allpass = (1.0 - fraction) / (1.0 + fraction);
    std::vector<float> line(length);
    float smoothed = 0.0f;
    float mean = 0.0f;
    for (float& s : line) {
        // Smooths the noise that excites the string: at a brightness of 1 it passes unchanged, and
        // lower values start the note duller.
        smoothed += std::clamp(brightness, 0.05f, 1.0f) * (rng.Bipolar() - smoothed);
        s = smoothed;
        mean += s / static_cast<float>(length);
    }
    // Any offset in the first excitation would ring on for the whole note as a thump.
    for (float& s : line) s -= mean;
    const float loopGain = 0.990f + 0.0095f * std::clamp(sustain, 0.0f, 1.0f);
    std::size_t index = 0;
    double apIn = 0.0;
    double apOut = 0.0;
    for (float& out : sound) {
        const std::size_t next = (index + 1) % length;
        const double averaged = 0.5 * (line[index] + line[next]) * loopGain;
        apOut = allpass * averaged + apIn - allpass * apOut;
        apIn = averaged;
        // The old sample must be read out before the filtered one replaces it for the next pass.
        out = line[index];
        line[index] = static_cast<float>(apOut);
        index = next;
    }
    Tail(sound);
    return sound;
}

Sound Synth::Fm(double hz, double ratio, double index, double seconds, double attack, double tau) {
    Sound sound(Frames(seconds), 0.0f);
    double carrier = 0.0;
    double modulator = 0.0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double t = static_cast<double>(i) * kDt;
        const float envelope = Strike(t, attack, tau);
        // The envelope scales the modulation as well as the loudness, so a note starts bright and
        // loses its overtones as it fades.
        sound[i] = envelope * static_cast<float>(std::sin(kTwoPi * carrier + index * envelope * std::sin(kTwoPi * modulator)));
        carrier += hz * kDt;
        modulator += hz * ratio * kDt;
        // Phases are kept in cycles and wrapped below 1, which preserves their precision over long
        // notes.
        carrier -= std::floor(carrier);
        modulator -= std::floor(modulator);
    }
    Tail(sound);
    return sound;
}

Sound Synth::Crumble(Rng& rng, double seconds, int grains, double lowHz, double highHz, double grainTau) {
    Sound sound(Frames(seconds), 0.0f);
    for (int g = 0; g < grains; ++g) {
        // Squaring the draw crowds the grains towards the start, where the break happens.
        const double u = rng.Uniform();
        // A draw of 0.5 lands at 22.5 % of the length, so half of the grains are expected before
        // that point.
        const double at = seconds * 0.9 * u * u;
        const double tau = grainTau * rng.Range(0.5f, 1.6f);
        const float loudness = rng.Range(0.25f, 1.0f) * static_cast<float>(std::sqrt(1.0 - at / seconds));
        Biquad band;
        band.SetBandpass(Sweep(lowHz, highHz, rng.Uniform()), rng.Range(1.0f, 4.0f));
        // Six time constants take a grain down to about 0.25 % of its level, so its end is not
        // heard.
        Sound grain(Frames(6.0 * tau), 0.0f);
        for (std::size_t i = 0; i < grain.size(); ++i) {
            grain[i] = Decay(static_cast<double>(i) * kDt, tau) * band.Process(rng.Bipolar());
        }
        Add(sound, grain, at, loudness * 2.5f);
    }
    // Late grains may have lengthened the sound, so it is cut back to the requested length before
    // the end is eased.
    sound.resize(Frames(seconds));
    Tail(sound);
    return sound;
}

Sound Synth::Sparkle(Rng& rng, double seconds, int count, double lowHz, double highHz) {
    Sound sound(Frames(seconds), 0.0f);
    for (int k = 0; k < count; ++k) {
        const double at = seconds * 0.85 * rng.Uniform();
        const Partial ping[] = {{Sweep(lowHz, highHz, rng.Uniform()), rng.Range(0.3f, 1.0f), rng.Range(0.02f, 0.09f)}};
        // Each ping lasts 0.4 s and may run past the end; the resize and Tail below trim it.
        Add(sound, Modal(ping, 0.4), at);
    }
    sound.resize(Frames(seconds));
    Tail(sound);
    return sound;
}

// Grows the target when the part reaches past its end and leaves a longer target's length alone.
// The part must not be a view of the target itself, as growing it would move the samples being
// read.
void Synth::Add(Sound& into, std::span<const float> sound, double atSeconds, float gain) {
    const std::size_t at = Frames(atSeconds);
    if (into.size() < at + sound.size()) into.resize(at + sound.size(), 0.0f);
    for (std::size_t i = 0; i < sound.size(); ++i) into[at + i] += gain * sound[i];
}

void Synth::SweepLowpass(Sound& sound, double fromHz, double toHz, double q) {
    Biquad filter;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        // The sweep spans the buffer's present length, so parts added earlier both get filtered
        // and stretch the sweep.
        if (i % kSweepBlock == 0) {
            filter.SetLowpass(Sweep(fromHz, toHz, static_cast<double>(i) / static_cast<double>(sound.size())), q);
        }
        sound[i] = filter.Process(sound[i]);
    }
}

void Synth::Highpass(Sound& sound, double hz) {
    Biquad filter;
    filter.SetHighpass(hz, 0.707);
    for (float& s : sound) s = filter.Process(s);
}

void Synth::Drive(Sound& sound, float amount) {
    // Dividing by this keeps a sample of 1 at 1 while lifting quieter ones: with an amount of 2,
    // 0.5 becomes about 0.79. The amount must not be 0.
    const float norm = std::tanh(amount);
    for (float& s : sound) s = std::tanh(amount * s) / norm;
}

}  // namespace sfxgen
