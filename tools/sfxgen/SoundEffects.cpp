/*
 * Builds sound effects from recipes: Render seeds a generator from the clip name and hands it to
 * the recipe its switch picks for the cue. A recipe layers Synth and Instruments parts into a
 * Sound at chosen times and gains, filters or overdrives what it has gathered so far, and passes
 * the result to Finish for the room, the level and the edge fades. The laser differs: it fills a
 * looped Track directly and skips Finish. The parts of a recipe share one generator, so adding,
 * removing or reordering a random part changes those drawn after it.
 */
#include "SoundEffects.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Biquad.h"
#include "Echo.h"
#include "Instruments.h"
#include "Oscillator.h"
#include "Reverb.h"
#include "Rng.h"
#include "Synth.h"

namespace sfxgen {

namespace {

using game::Audio;
using Partial = Synth::Partial;

// How Finish places a sound in a space. A wet of 0 leaves the reverb out altogether, and a tail of
// 0 adds no frames, so a default Room changes nothing.
struct Room {
    float size = 0.0f;
    float wet = 0.0f;
    // Seconds of silence added after the sound for the room to ring out.
    double tail = 0.0;
};

constexpr Room kDry{};
constexpr Room kSmallRoom{0.35f, 0.12f, 0.15};
constexpr Room kHall{0.75f, 0.22f, 0.6};

// The silence for the tail must be in place before the track is made, because the track takes its
// length from the sound: a 1 s sound in kHall becomes a 1.6 s clip. The level is set after the
// reverb, since the wet sound adds to the dry one, and the fades come last so that they act on the
// final level.
Track Finish(Sound sound, float peak, Room room = kDry) {
    sound.resize(sound.size() + Synth::Frames(room.tail), 0.0f);
    Track track(static_cast<double>(sound.size()) / Track::kRate, false);
    track.Mix(sound, 0.0);
    if (room.wet > 0.0f) Reverb(room.size, 0.5f).Apply(track, room.wet);
    track.Normalize(peak);
    track.FadeIn(0.001);
    // The fade takes at most a fifth of the clip: 20 ms applies from 0.1 s upwards, while a 0.07 s
    // tap fades over 14 ms.
    track.FadeOut(std::min(0.02, track.seconds() * 0.2));
    return track;
}

// A thin metal disc: a handful of close, inharmonic modes that ring briefly.
Sound Coin(double hz, double seconds = 0.35) {
    // Higher modes are both quieter and shorter, so the strike starts bright and mellows into the
    // lowest tone, which decays with a time constant of 0.22 s whatever the pitch.
    const Partial modes[] = {{hz, 1.0f, 0.22}, {hz * 1.52, 0.6f, 0.16}, {hz * 2.11, 0.45f, 0.11},
                             {hz * 2.64, 0.3f, 0.08}, {hz * 3.38, 0.2f, 0.05}};
    return Synth::Modal(modes, seconds);
}

// Struck steel: modes of a free bar, each doubled a few hertz apart so that it shimmers.
Sound Steel(double hz, double ring, double seconds) {
    const double ratios[] = {1.0, 2.76, 5.40, 8.93};
    const float amplitudes[] = {1.0f, 0.7f, 0.45f, 0.25f};
    std::vector<Partial> modes;
    for (int k = 0; k < 4; ++k) {
        // Higher modes die sooner: a ring of 0.35 s gives time constants of 0.35, 0.219, 0.159 and
        // 0.125 s.
        const double tau = ring / (1.0 + 0.6 * k);
        modes.push_back({hz * ratios[k], amplitudes[k], tau});
        // The offset grows with the mode, so each pair beats at its own rate. At 880 Hz the first
        // partner lies at 886.52 Hz and beats about 6.5 times a second, the second pair about 12.7
        // times.
        modes.push_back({hz * ratios[k] * 1.004 + 3.0, amplitudes[k] * 0.6f, tau * 0.8});
    }
    return Synth::Modal(modes, seconds);
}

// A blade drawn or clashing: high, long-ringing modes over a scrape of noise.
Sound Shing(Rng& rng, double hz, double seconds) {
    const Partial modes[] = {{hz, 0.8f, 0.3}, {hz * 1.57, 0.6f, 0.25}, {hz * 2.15, 0.5f, 0.2}, {hz * 2.65, 0.3f, 0.15}};
    Sound sound = Synth::Modal(modes, seconds);
    Synth::Add(sound, Synth::Noise(rng, 0.12, 4000.0, 10000.0, 0.03, 0.04), 0.0, 0.5f);
    return sound;
}

// Stone hit hard: a dull ping, a sharp crack and chips flying.
Sound StoneHit(Rng& rng, double hz, int chips, double seconds) {
    const Partial modes[] = {{hz, 0.5f, 0.05}, {hz * 1.83, 0.35f, 0.035}, {hz * 2.9, 0.2f, 0.02}};
    Sound sound = Synth::Modal(modes, 0.3);
    Synth::Add(sound, Synth::Noise(rng, 0.08, 1500.0, 9000.0, 0.0005, 0.006), 0.0, 0.9f);
    // The ping lasts 0.3 s, but Add lengthens the sound when the chips outlast it: chips over 0.6
    // s give a 0.61 s result, chips over 0.2 s leave it at 0.3 s.
    Synth::Add(sound, Synth::Crumble(rng, seconds, chips, 700.0, 6000.0, 0.006), 0.01, 0.6f);
    return sound;
}

// A few quick notes (MIDI numbers) struck one after another.
Sound Arpeggio(std::initializer_list<double> notes, double step, double ring, double ratio = 3.5, double index = 1.5) {
    Sound sound;
    double at = 0.0;
    for (double note : notes) {
        // Each note rings 0.3 s beyond its decay constant, so later notes overlap earlier ones.
        // Four notes with a step of 0.045 and a ring of 0.35 end at 0.135 + 0.65 = 0.785 s. A step
        // of 0 strikes them together as a chord.
        Synth::Add(sound, Synth::Fm(Synth::NoteHz(note), ratio, index, ring + 0.3, 0.002, ring), at, 0.6f);
        at += step;
    }
    return sound;
}

// The purchase itself: two coins landing on the counter.
Sound Purchase() {
    Sound sound = Coin(2637.0, 0.3);
    // The second coin sounds a fourth higher, 70 ms later, while the first still rings.
    Synth::Add(sound, Coin(3520.0, 0.4), 0.07, 0.9f);
    return sound;
}

Track Tap(Rng& rng) {
    const Partial tick[] = {{2400.0, 1.0f, 0.012}, {4100.0, 0.35f, 0.007}, {1200.0, 0.4f, 0.018}};
    Sound sound = Synth::Modal(tick, 0.07);
    // The noise burst lasts 10 ms and gives the tap its contact edge, while the three modes carry
    // its pitch.
    Synth::Add(sound, Synth::Noise(rng, 0.01, 2000.0, 9000.0, 0.0003, 0.002), 0.0, 0.3f);
    return Finish(std::move(sound), 0.5f);
}

Track TapError() {
    Sound sound;
    // The same buzz twice, starting 150 ms apart. Each lasts 120 ms, which leaves 30 ms of silence
    // between them. The saw runs an octave below the square and falls with it. No part is random,
    // so the result does not depend on the clip's name.
    for (double at : {0.0, 0.15}) {
        Sound buzz = Synth::Glide(Wave::Square, 0.12, 196.0, 174.0, 0.003, 0.09);
        Synth::Add(buzz, Synth::Glide(Wave::Saw, 0.12, 98.0, 87.0, 0.003, 0.09), 0.0, 0.6f);
        Synth::SweepLowpass(buzz, 2500.0, 1200.0);
        Synth::Add(sound, buzz, at);
    }
    return Finish(std::move(sound), 0.6f);
}

// Buying a unit: the coins, then a sound of the unit (miner, swordsman, archer, spearman,
// wizard, giant).
Track Buy(Rng& rng, std::size_t unit) {
    // The coins use no random draws, so they are identical for every unit and the generator
    // reaches the unit's own mark untouched.
    Sound sound = Purchase();
    Sound mark;
    switch (unit) {
        case 0: {  // a pick on rock
            const Partial pick[] = {{1850.0, 1.0f, 0.05}, {4400.0, 0.45f, 0.025}};
            mark = Synth::Modal(pick, 0.3);
            Synth::Add(mark, Synth::Crumble(rng, 0.2, 6, 1500.0, 6000.0, 0.004), 0.005, 0.5f);
            break;
        }
        case 1:  // a blade drawn
            mark = Synth::Whoosh(rng, 0.12, 2500.0, 6000.0, 3.0);
            // The ring starts 80 ms into the 120 ms whoosh, so the two overlap and the blade seems
            // to leave its sheath in one movement.
            Synth::Add(mark, Shing(rng, 2900.0, 0.6), 0.08, 0.7f);
            break;
        case 2:  // a bowstring
            mark = Synth::Pluck(rng, 110.0, 0.5, 0.9f, 0.6f);
            Synth::Add(mark, Synth::Noise(rng, 0.02, 1000.0, 5000.0, 0.0003, 0.004), 0.0, 0.4f);
            break;
        case 3: {  // a shaft set down, its point ringing
            mark = Synth::Thud(0.15, 320.0, 160.0, 0.04);
            Synth::Add(mark, Synth::Noise(rng, 0.05, 300.0, 2500.0, 0.0005, 0.015), 0.0, 0.5f);
            const Partial tip[] = {{2300.0, 0.5f, 0.08}, {5100.0, 0.2f, 0.04}};
            Synth::Add(mark, Synth::Modal(tip, 0.3), 0.01);
            break;
        }
        case 4:  // a spell's glitter
            // The notes climb a major chord from C6 to C7, with the glitter starting just after
            // the first one.
            mark = Arpeggio({84, 88, 91, 96}, 0.045, 0.35);
            Synth::Add(mark, Synth::Sparkle(rng, 0.5, 10, 3000.0, 8000.0), 0.05, 0.4f);
            break;
        case 5:  // heavy steps and a low horn
            mark = Synth::Thud(0.4, 95.0, 45.0, 0.18);
            Synth::Add(mark, Instruments::Brass(Synth::NoteHz(41), 0.25, 0.4f, 0.04), 0.05, 0.5f);
            break;
        // Variants count from 0 in the code and from 1 in the message, so unit 6 is reported as
        // variant 7. Throwing here also keeps an empty mark from passing as a finished sound.
        default:
            throw std::invalid_argument(fmt::format("Buy has a sound for six units, not for variant {}", unit + 1));
    }
    // The mark enters at 130 ms, after both coins have struck but while they still ring, and a
    // little quieter than it was built.
    Synth::Add(sound, mark, 0.13, 0.8f);
    return Finish(std::move(sound), 0.8f, kSmallRoom);
}

Track BuyItem(Rng& rng) {
    Sound sound = Arpeggio({84, 88, 91, 96, 100}, 0.05, 0.35, 2.0, 1.2);
    Synth::Add(sound, Synth::Sparkle(rng, 0.7, 16, 3500.0, 9000.0), 0.1, 0.35f);
    return Finish(std::move(sound), 0.8f, kSmallRoom);
}

Track Upgrade(Rng& rng) {
    Sound sound = Synth::Glide(Wave::Saw, 0.4, 220.0, 1760.0, 0.05, 1.0);
    // The filter opens as the pitch climbs three octaves, so the sweep grows brighter as well as
    // higher. It has to run before the chord and the sparkle are added, or they would be dulled
    // too.
    Synth::SweepLowpass(sound, 600.0, 5000.0);
    Sound chord;
    for (double note : {72.0, 76.0, 79.0, 84.0}) {
        Synth::Add(chord, Synth::Fm(Synth::NoteHz(note), 2.0, 1.0, 0.9, 0.005, 0.35), 0.0, 0.35f);
    }
    // The glide lasts 0.4 s and its last fifth eases to silence, so the chord enters at 0.36 s,
    // inside that easing, and takes over without a gap.
    Synth::Add(sound, chord, 0.36);
    Synth::Add(sound, Synth::Sparkle(rng, 0.6, 10, 4000.0, 9000.0), 0.4, 0.25f);
    return Finish(std::move(sound), 0.8f, kSmallRoom);
}

Track Evolve(Rng& rng) {
    Sound sound;
    // Three saws a fraction apart thicken the tone. The spread is a ratio, so the beating quickens
    // with the pitch: neighbours differ by 0.9 Hz at the start and by 5.4 Hz at the end.
    for (double detune : {0.994, 1.0, 1.006}) {
        Synth::Add(sound, Synth::Glide(Wave::Saw, 0.9, 150.0 * detune, 900.0 * detune, 0.3, 2.0), 0.0, 0.3f);
    }
    Synth::SweepLowpass(sound, 400.0, 6000.0);
    Synth::Add(sound, Synth::Whoosh(rng, 0.9, 300.0, 5000.0, 1.5), 0.0, 0.6f);
    Synth::Add(sound, Synth::Sparkle(rng, 1.0, 24, 3000.0, 9000.0), 0.3, 0.3f);
    // A step of 0 makes this a chord instead of a run. It lands at 0.85 s, just before the 0.9 s
    // sweep ends.
    Synth::Add(sound, Arpeggio({79, 83, 86, 91}, 0.0, 0.8, 1.0, 0.8), 0.85, 0.7f);
    return Finish(std::move(sound), 0.8f, kHall);
}

// A spearman's shield turning a blow aside.
Track Defense(Rng& rng, std::size_t take) {
    const double bases[] = {520.0, 610.0, 470.0, 690.0};
    // Four base pitches serve any number of takes, and each further round of four is raised by 3 %
    // of the base so that takes do not repeat: take 1 is 610 Hz and take 5 is 610 * 1.03 = 628.3
    // Hz.
    const double base = bases[take % 4] * (1.0 + 0.03 * static_cast<double>(take / 4));
    const Partial plate[] = {{base, 1.0f, 0.12}, {base * 1.58, 0.7f, 0.09}, {base * 2.29, 0.5f, 0.07},
                             {base * 2.71, 0.4f, 0.06}, {base * 3.4, 0.3f, 0.05}, {base * 4.16, 0.2f, 0.04}};
    Sound sound = Synth::Modal(plate, 0.45);
    Synth::Add(sound, Synth::Noise(rng, 0.05, 1000.0, 8000.0, 0.0003, 0.006), 0.0, 0.8f);
    Synth::Add(sound, Synth::Thud(0.15, 170.0, 90.0, 0.05), 0.0, 0.6f);
    return Finish(std::move(sound), 0.85f, kSmallRoom);
}

// A bag of gold emptied at the base: the sack lands, coins spill onto the pile.
Track DropGold(Rng& rng) {
    Sound sound = Synth::Thud(0.15, 130.0, 70.0, 0.05);
    Synth::Add(sound, Synth::Noise(rng, 0.08, 200.0, 1500.0, 0.001, 0.025), 0.0, 0.5f);
    // The upper bound is exclusive, so four to six coins fall.
    const int coins = rng.Int(4, 7);
    for (int k = 0; k < coins; ++k) {
        // Coins land from 0.02 s up to just under 0.37 s and ring for 0.3 s each, which keeps the
        // whole clip under 0.67 s.
        const double at = 0.02 + 0.35 * rng.Uniform();
        Synth::Add(sound, Coin(rng.Range(2200.0f, 3400.0f), 0.3), at, rng.Range(0.35f, 0.8f));
    }
    return Finish(std::move(sound), 0.75f);
}

// A pickaxe biting into rock.
Track Miner(Rng& rng) {
    const double base = rng.Range(1500.0f, 2200.0f);
    // The upper modes are multiples of the random base, so each strike changes pitch but keeps the
    // same metallic colour.
    const Partial pick[] = {{base, 1.0f, 0.035}, {base * 2.4, 0.5f, 0.02}, {base * 3.9, 0.25f, 0.012}};
    Sound sound = Synth::Modal(pick, 0.2);
    Synth::Add(sound, Synth::Noise(rng, 0.05, 800.0, 5000.0, 0.0003, 0.012), 0.0, 0.9f);
    Synth::Add(sound, Synth::Crumble(rng, 0.3, 9, 1500.0, 6000.0, 0.004), 0.01, 0.6f);
    return Finish(std::move(sound), 0.7f);
}

// An attack of a unit kind: swordsman, archer, spearman, wizard, giant, archer tower, healer.
Track Attack(Rng& rng, std::size_t unit) {
    Sound sound;
    Room room = kDry;
    switch (unit) {
        case 0:  // the swing, then steel on steel
            sound = Synth::Whoosh(rng, 0.2, 600.0, 2500.0, 2.5);
            // The whoosh is loudest about 74 ms into its 0.2 s. The steel and the noise click
            // share the 0.11 s mark, so they are heard as one impact just after the swing's peak;
            // move them together.
            Synth::Add(sound, Steel(880.0, 0.35, 1.0), 0.11, 0.9f);
            Synth::Add(sound, Synth::Noise(rng, 0.04, 2000.0, 9000.0, 0.0003, 0.005), 0.11, 0.7f);
            room = kSmallRoom;
            break;
        case 1:  // a bow released, the arrow away
            sound = Synth::Pluck(rng, 98.0, 0.4, 0.9f, 0.3f);
            Synth::Add(sound, Synth::Noise(rng, 0.02, 1000.0, 4000.0, 0.0003, 0.005), 0.0, 0.5f);
            // The whoosh runs downwards, from 2600 to 900 Hz, as the arrow flies off, and starts
            // 30 ms after the string so that the release is heard first.
            Synth::Add(sound, Synth::Whoosh(rng, 0.35, 2600.0, 900.0, 3.0), 0.03, 0.8f);
            break;
        case 2: {  // a thrust that strikes home
            sound = Synth::Whoosh(rng, 0.2, 400.0, 1500.0, 2.0);
            Synth::Add(sound, Synth::Thud(0.15, 230.0, 120.0, 0.05), 0.15, 0.9f);
            const Partial tip[] = {{2300.0, 0.4f, 0.05}, {3900.0, 0.2f, 0.03}};
            Synth::Add(sound, Synth::Modal(tip, 0.2), 0.15);
            break;
        }
        case 3: {  // a bolt of magic: a rising zap with glitter
            sound = Synth::Glide(Wave::Saw, 0.35, 300.0, 1400.0, 0.01, 0.2);
            Synth::SweepLowpass(sound, 800.0, 5000.0);
            Synth::Add(sound, Synth::Fm(1760.0, 3.5, 2.0, 0.5, 0.002, 0.15), 0.05, 0.5f);
            Synth::Add(sound, Synth::Sparkle(rng, 0.5, 12, 3000.0, 8000.0), 0.05, 0.5f);
            // The echo works on a Track, whose length is fixed when it is made, so room for the
            // repeats must be added beforehand. The parts end at 0.55 s, and the added 0.3 s
            // brings the sound to 0.85 s.
            sound.resize(sound.size() + Synth::Frames(0.3), 0.0f);
            Track track(static_cast<double>(sound.size()) / Track::kRate, false);
            track.Mix(sound, 0.0);
            Echo(0.11, 0.35f).Apply(track, 0.4f);
            // The samples go back into the sound because Finish builds its own track from a Sound
            // and sets the final level there.
            sound = track.samples();
            break;
        }
        case 4:  // a great club swung down onto the ground
            sound = Synth::Whoosh(rng, 0.45, 150.0, 500.0, 1.5);
            // The blow falls at 0.3 s, well past the swing's peak at about 0.17 s, and its gain
            // above 1 makes it dominate the mix and push harder into the drive below.
            Synth::Add(sound, Synth::Thud(0.6, 110.0, 40.0, 0.18), 0.3, 1.2f);
            Synth::Add(sound, Synth::Noise(rng, 0.3, 60.0, 800.0, 0.001, 0.08), 0.3, 0.6f);
            // The drive acts on the finished mix, so the loud impact is squashed more than the
            // quiet swing.
            Synth::Drive(sound, 1.5f);
            break;
        case 5: {  // a tower's crossbow: heavy string, wooden clack, a bolt away
            sound = Synth::Pluck(rng, 70.0, 0.4, 1.0f, 0.2f);
            const Partial clack[] = {{900.0, 0.6f, 0.02}, {1700.0, 0.3f, 0.015}};
            Synth::Add(sound, Synth::Modal(clack, 0.1), 0.0, 0.8f);
            Synth::Add(sound, Synth::Noise(rng, 0.03, 500.0, 4000.0, 0.0003, 0.008), 0.0, 0.5f);
            Synth::Add(sound, Synth::Whoosh(rng, 0.3, 3000.0, 1200.0, 3.0), 0.04, 0.7f);
            break;
        }
        case 6:  // a healing chime
            // A ratio of 1 puts the partials at whole multiples of each note, and the low index
            // keeps the upper ones weak, so the chime is soft and pure beside the default
            // bell-like settings.
            sound = Arpeggio({81, 85, 88, 93}, 0.07, 0.5, 1.0, 0.6);
            Synth::Add(sound, Synth::Sparkle(rng, 0.8, 14, 2500.0, 7000.0), 0.1, 0.3f);
            room = kHall;
            break;
        default:
            throw std::invalid_argument(fmt::format("Attack has a sound for seven unit kinds, not for variant {}", unit + 1));
    }
    return Finish(std::move(sound), 0.85f, room);
}

Track SwordCharge(Rng& rng) {
    Sound sound = Synth::Whoosh(rng, 0.6, 300.0, 3000.0, 4.0);
    Sound hum = Synth::Glide(Wave::Square, 0.6, 120.0, 480.0, 0.4, 1.0);
    // Filtered before it joins the whoosh, so the sweep tames the square wave's edge without
    // dulling the air.
    Synth::SweepLowpass(hum, 400.0, 2500.0);
    Synth::Add(sound, hum, 0.0, 0.35f);
    // The blade rings at 0.55 s, as the 0.6 s build-up dies away, and its 0.5 s ring carries the
    // clip to 1.05 s before the room's tail.
    Synth::Add(sound, Shing(rng, 3100.0, 0.5), 0.55, 0.8f);
    return Finish(std::move(sound), 0.8f, kSmallRoom);
}

Track SummonMinion(Rng& rng) {
    Sound sound = Synth::Glide(Wave::Triangle, 0.7, 220.0, 660.0, 0.2, 1.0);
    // The second triangle runs slightly sharp of the first, 226 against 220 Hz at the start and
    // 672 against 660 Hz at the end, so their beating doubles from 6 to 12 times a second as they
    // rise.
    Synth::Add(sound, Synth::Glide(Wave::Triangle, 0.7, 226.0, 672.0, 0.2, 1.0), 0.0);
    Synth::SweepLowpass(sound, 500.0, 3000.0);
    Synth::Add(sound, Synth::Whoosh(rng, 0.7, 200.0, 2500.0, 1.5), 0.0, 0.7f);
    // A short thud falling from 700 to 220 Hz pops as the 0.7 s rise ends, marking the moment of
    // arrival.
    Synth::Add(sound, Synth::Thud(0.1, 700.0, 220.0, 0.03), 0.65, 0.8f);
    Synth::Add(sound, Synth::Sparkle(rng, 0.5, 14, 3000.0, 9000.0), 0.62, 0.4f);
    return Finish(std::move(sound), 0.8f, kHall);
}

// An arrow striking a unit (take 0) or a statue's stone (take 1).
Track HitByArrow(Rng& rng, std::size_t take) {
    // Only the parity of the take counts, so take 2 is another unit hit and take 3 another stone
    // hit.
    if (take % 2 == 0) {
        Sound sound = Synth::Thud(0.15, 260.0, 140.0, 0.03);
        Synth::Add(sound, Synth::Noise(rng, 0.02, 1500.0, 6000.0, 0.0003, 0.004), 0.0, 0.6f);
        Synth::Add(sound, Synth::Noise(rng, 0.06, 200.0, 1200.0, 0.0005, 0.02), 0.0, 0.5f);
        return Finish(std::move(sound), 0.75f);
    }
    return Finish(StoneHit(rng, 1900.0, 8, 0.2), 0.75f);
}

// A giant's blow on a statue: a deep thump, a rumble and falling chips.
Track GiantHitTower(Rng& rng, std::size_t take) {
    const double bases[] = {120.0, 100.0, 140.0};
    const double base = bases[take % 3];
    Sound sound = Synth::Thud(0.7, base, base * 0.32, 0.22);
    Synth::Add(sound, Synth::Noise(rng, 0.5, 50.0, 600.0, 0.002, 0.12), 0.0, 0.7f);
    // The pitch follows the take itself while the chip count and the thump repeat every three
    // takes. Take 4 thus has the 100 Hz thump and 22 chips of take 1, but its stone rings at 660
    // Hz instead of 480.
    Synth::Add(sound, StoneHit(rng, 420.0 + 60.0 * static_cast<double>(take), 18 + 4 * static_cast<int>(take % 3), 0.6), 0.0, 0.6f);
    Synth::Drive(sound, 1.3f);
    return Finish(std::move(sound), 0.9f, kSmallRoom);
}

Track FireballExplosion(Rng& rng) {
    Sound sound = Synth::Noise(rng, 1.2, 40.0, 9000.0, 0.004, 0.32);
    // The closing filter turns the blast from a crack into a rumble. The thud and the debris are
    // added afterwards, so the debris stays bright over the darkened noise.
    Synth::SweepLowpass(sound, 6000.0, 300.0);
    Synth::Add(sound, Synth::Thud(1.0, 90.0, 30.0, 0.3), 0.0, 1.0f);
    Synth::Add(sound, Synth::Crumble(rng, 0.9, 40, 1500.0, 7000.0, 0.003), 0.02, 0.4f);
    Synth::Drive(sound, 2.0f);
    return Finish(std::move(sound), 0.95f, kSmallRoom);
}

// Stone cracking as a statue loses a tenth of its health.
Track BreakTower(Rng& rng, std::size_t take) {
    // The sound starts as an 80 ms crack, and each Add below lengthens it as needed. The debris
    // sets the final length of 0.72 s.
    Sound sound = Synth::Noise(rng, 0.08, 1500.0, 8000.0, 0.0003, 0.006);
    const double base = 380.0 + 40.0 * static_cast<double>(take % 4);
    const Partial stone[] = {{base, 0.5f, 0.05}, {base * 1.87, 0.4f, 0.04}};
    Synth::Add(sound, Synth::Modal(stone, 0.3), 0.0);
    Synth::Add(sound, Synth::Thud(0.3, 150.0, 70.0, 0.07), 0.0, 0.6f);
    Synth::Add(sound, Synth::Crumble(rng, 0.7, 25, 500.0, 4000.0, 0.008), 0.02, 0.9f);
    return Finish(std::move(sound), 0.85f, kSmallRoom);
}

Track DestroyStatue(Rng& rng) {
    Sound sound = Synth::Thud(1.5, 70.0, 28.0, 0.5);
    Synth::Add(sound, Synth::Noise(rng, 2.6, 30.0, 400.0, 0.05, 0.9), 0.0, 0.9f);
    // Three cracks at growing gaps break up the long rumble, so the statue seems to give way in
    // stages.
    for (double at : {0.0, 0.35, 0.8}) {
        Synth::Add(sound, Synth::Noise(rng, 0.1, 1200.0, 8000.0, 0.0003, 0.01), at, 0.7f);
    }
    Synth::Add(sound, Synth::Crumble(rng, 2.6, 140, 300.0, 5000.0, 0.012), 0.02, 0.9f);
    // Five heavy pieces land at random between 0.3 and 2.1 s, within the 2.62 s that the debris
    // lasts.
    for (int k = 0; k < 5; ++k) {
        Synth::Add(sound, Synth::Thud(0.25, 180.0, 60.0, 0.08), 0.3 + 1.8 * rng.Uniform(), rng.Range(0.3f, 0.7f));
    }
    Synth::Drive(sound, 1.5f);
    return Finish(std::move(sound), 0.95f, kHall);
}

// The statue's beam: a buzzing hum with a flickering filter and a hiss. Every part repeats a
// whole number of times a second and the filters run round twice, so the one second loops
// without a seam.
Track LaserLoop(Rng& rng) {
    Track track(1.0, true);
    std::vector<float>& samples = track.samples();
    Oscillator low(0.0);
    Oscillator beat(0.25);
    Oscillator buzz(0.5);
    Oscillator whine(0.0);
    Oscillator flicker(0.0);
    Oscillator tremolo(0.0);
    std::vector<float> hiss(samples.size());
    // The noise is drawn once and stored, so both laps of the filters below hear the same input.
    // Fresh draws in each lap would leave a seam at the loop point.
    for (float& h : hiss) h = rng.Bipolar();
    for (float& s : samples) {
        // The pulse width swings between 0.35 and 0.65 four times a second, which makes the buzz
        // flicker.
        const float pulse = 0.5f + 0.15f * flicker.Sine(4.0);
        // The two saws lie 1 Hz apart and so beat exactly once per loop. Any frequency changed
        // here must stay a whole number of hertz, or its wave would not meet itself at the end of
        // the second.
        s = 0.4f * (low.Saw(110.0) + beat.Saw(111.0)) + 0.3f * buzz.Square(220.0, pulse) +
            0.08f * (1.0f + 0.5f * tremolo.Sine(6.0)) * whine.Sine(1760.0);
    }
    Biquad body;
    Biquad air;
    air.SetBandpass(6000.0, 0.8);
    std::vector<float> out(samples.size());
    const double cycle = static_cast<double>(samples.size());
    // The first lap brings the filters to the state they have at the end of the loop. The second
    // overwrites its output, so the first sample follows on from the last.
    for (int lap = 0; lap < 2; ++lap) {
        for (std::size_t i = 0; i < samples.size(); ++i) {
            if (i % 16 == 0) {
                // The cutoff swings between 1100 and 2900 Hz twice per loop, and returns to its
                // starting value at the seam.
                body.SetLowpass(2000.0 + 900.0 * std::sin(2.0 * std::numbers::pi * 2.0 * static_cast<double>(i) / cycle), 2.0);
            }
            out[i] = body.Process(samples[i]) + 0.12f * air.Process(hiss[i]);
        }
    }
    samples = out;
    // Only the level is set here. The edge fades of Finish would put a dip into each pass of the
    // loop.
    track.Normalize(0.5f);
    return track;
}

// A win: a bright horn fanfare over a drum roll, ending on a held major chord.
Track PopupWin(Rng& rng) {
    Sound sound;
    const double beat = 0.16;
    // Pairs of MIDI note and start in beats. The entry at 4.5 beats falls at 0.72 s, and each note
    // sounds for 0.9 of a beat.
    const double phrase[][2] = {{67, 0}, {72, 1}, {76, 2}, {79, 3}, {76, 4.5}, {79, 5}};
    for (const auto& [note, at] : phrase) {
        Synth::Add(sound, Instruments::Brass(Synth::NoteHz(note), beat * 0.9, 1.0f), at * beat, 0.5f);
    }
    for (double note : {72.0, 76.0, 79.0, 84.0}) {
        Synth::Add(sound, Instruments::Brass(Synth::NoteHz(note), 1.0, 0.9f, 0.02), 6.0 * beat, 0.3f);
    }
    // A roll that swells into the chord.
    for (int k = 0; k < 12; ++k) {
        // Twelve strokes 30 ms apart run from 0.60 to 0.93 s, so the last comes just before the
        // chord at 0.96 s. Their gain climbs from 0.05 to 0.27.
        Synth::Add(sound, Instruments::Snare(rng, 0.4f), 6.0 * beat - 0.36 + 0.03 * k, 0.05f + 0.02f * k);
    }
    Synth::Add(sound, Instruments::Timpani(rng, 98.0, 0.5), 6.0 * beat, 0.8f);
    Synth::Add(sound, Instruments::Crash(rng), 6.0 * beat, 0.35f);
    Synth::Add(sound, Synth::Sparkle(rng, 1.2, 18, 3000.0, 9000.0), 6.0 * beat, 0.2f);
    return Finish(std::move(sound), 0.85f, kHall);
}

// A defeat: a slow, falling horn line that sags on its last note, over a dark chord.
Track PopupDefeated(Rng& rng) {
    Sound sound;
    const double step = 0.36;
    const double line[] = {64, 63, 62};
    for (int k = 0; k < 3; ++k) {
        // The line is written an octave above where it sounds. It steps down in semitones, and the
        // last note below continues the descent to MIDI 49.
        Synth::Add(sound, Instruments::Brass(Synth::NoteHz(line[k] - 12.0), step * 0.85, 0.5f, 0.05), k * step, 0.5f);
    }
    Sound last = Instruments::Brass(Synth::NoteHz(61 - 12.0), 1.1, 0.4f, 0.06);
    Synth::Add(sound, last, 3 * step, 0.55f);
    // A C sharp minor chord, whose root doubles the pitch of the horn's last note. Horn, pad and
    // timpani all enter at 1.08 s.
    const double chord[] = {Synth::NoteHz(37), Synth::NoteHz(44), Synth::NoteHz(49), Synth::NoteHz(52)};
    Synth::Add(sound, Instruments::Pad(chord, 1.2, 700.0, 0.3), 3 * step, 0.4f);
    Synth::Add(sound, Instruments::Timpani(rng, 55.0, 0.7), 3 * step, 0.7f);
    return Finish(std::move(sound), 0.85f, kHall);
}

// Coins flying up to the counter, one after another, each a little higher.
Track CoinFly(Rng& rng) {
    Sound sound = Synth::Whoosh(rng, 0.7, 1500.0, 5000.0, 2.0);
    for (int k = 0; k < 8; ++k) {
        // Each coin is about 9 % higher than the one before, from 1800 to about 3301 Hz. The 2 %
        // jitter either way is small enough that the run still rises at each step.
        Synth::Add(sound, Coin(1800.0 * std::pow(2.0, k / 8.0) * rng.Range(0.98f, 1.02f), 0.25), 0.07 * k, 0.6f);
    }
    Synth::Add(sound, Synth::Sparkle(rng, 0.7, 10, 5000.0, 9500.0), 0.1, 0.25f);
    return Finish(std::move(sound), 0.75f);
}

}  // namespace

// The generator is made afresh for each call, so clips do not affect one another and can be
// rendered in any order. Recipes that do not take the variant tell takes apart by the name alone.
Track SoundEffects::Render(Audio cue, std::size_t variant, std::string_view name) {
    Rng rng(Rng::SeedOf(name));
    switch (cue) {
        case Audio::Tap: return Tap(rng);
        case Audio::BuyWrong: return TapError();
        case Audio::Buy: return Buy(rng, variant);
        case Audio::BuyBooster: return BuyItem(rng);
        case Audio::BuySkill: return Upgrade(rng);
        case Audio::ChangeSkin: return Evolve(rng);
        case Audio::Defense: return Defense(rng, variant);
        case Audio::DropGold: return DropGold(rng);
        case Audio::Digging: return Miner(rng);
        case Audio::Attack: return Attack(rng, variant);
        case Audio::AttackCharge: return SwordCharge(rng);
        case Audio::SummonMinion: return SummonMinion(rng);
        case Audio::HitByArrow: return HitByArrow(rng, variant);
        case Audio::HitStatueByGiant: return GiantHitTower(rng, variant);
        case Audio::WizardExplosion: return FireballExplosion(rng);
        case Audio::Broken: return BreakTower(rng, variant);
        case Audio::StatueFall: return DestroyStatue(rng);
        case Audio::Laser: return LaserLoop(rng);
        case Audio::PopupWin: return PopupWin(rng);
        case Audio::PopupDefeated: return PopupDefeated(rng);
        case Audio::CoinsFly: return CoinFly(rng);
        // Cues without a recipe fall through to the shared error below.
        default: break;
    }
    std::string cueName;
    // A value without a name makes ToString throw the same exception type. Catching it here lets
    // the error below still report the number, the variant and the clip.
    try {
        cueName = game::ToString(cue);
    } catch (const std::invalid_argument&) {
        cueName = "?";
    }
    throw std::invalid_argument(fmt::format("there is no sound effect for cue {} (value {}), variant {} (\"{}\")", cueName,
                                            static_cast<int>(cue), variant + 1, name));
}

}  // namespace sfxgen
