/*
 * Composes the looping pieces. Compose seeds one Rng from the clip's name and picks a piece by
 * cue; the piece goes through its chords bar by bar, turns scale degrees into pitches with a Key
 * and mixes rendered notes into a Score. Where a piece uses Melody, it calls it after the
 * accompaniment, and both share the Rng, so adding or moving a drum hit can change the tune.
 * Finish comes last, once all the notes are in the track.
 */
#include "MusicComposer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "Instruments.h"
#include "Reverb.h"
#include "Rng.h"
#include "Synth.h"

namespace sfxgen {

namespace {

using game::Audio;

// Semitones above the tonic for degrees 0 to 6. The two minor scales differ only in the last
// entry: 11 leads up to the tonic by a semitone, 10 by a whole tone.
constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kHarmonicMinor{0, 2, 3, 5, 7, 8, 11};
constexpr std::array<int, 7> kNaturalMinor{0, 2, 3, 5, 7, 8, 10};
constexpr std::array<int, 7> kPhrygian{0, 1, 3, 5, 7, 8, 10};

// A key: scale degrees (0 = the tonic, 7 = an octave up, -1 = the leading note below) to MIDI notes.
struct Key {
    int tonic = 60;
    std::array<int, 7> scale = kMajor;

    int Note(int degree) const {
        // Division in C++ rounds toward zero, so negative degrees need their own formula to round
        // down and keep the scale index within 0 to 6. With tonic 60 in major, degree -1 gives
        // octave -1 and index 6, so 60 - 12 + 11 = 59; degree 9 gives 60 + 12 + 4 = 76.
        const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
        return tonic + 12 * octave + scale[static_cast<std::size_t>(degree - 7 * octave)];
    }
    double Hz(int degree, int octaves = 0) const { return Synth::NoteHz(Note(degree) + 12 * octaves); }
    // Root, third and fifth of the chord on `degree`.
    std::vector<double> Triad(int degree, int octaves = 0) const {
        // Taking every other degree of the scale lets the key decide the chord's colour. In major,
        // degree 5 yields 9, 12 and 16 semitones, a minor triad.
        return {Hz(degree, octaves), Hz(degree + 2, octaves), Hz(degree + 4, octaves)};
    }
};

// Bars and beats laid over a looped track.
class Score final {
public:
    // The track is exactly as long as its bars, so the loop point falls on a bar line: 8 bars of 3
    // beats at 72 bpm make 20 s.
    Score(double bpm, int bars, int beatsPerBar)
        : beat_(60.0 / bpm), bars_(bars), beatsPerBar_(beatsPerBar), track_(bars * beatsPerBar * (60.0 / bpm), true) {}

    double beat() const { return beat_; }
    int bars() const { return bars_; }
    int beatsPerBar() const { return beatsPerBar_; }
    Track& track() { return track_; }

    // `sound` from beat `beat` of bar `bar`.
    void Play(const Sound& sound, int bar, double beat, float gain) {
        // Bar and beat both count from 0, and the beat may be fractional. In 3/4 at 72 bpm, bar 2
        // beat 1.5 is 7.5 beats in, or 6.25 s.
        track_.Mix(sound, (bar * beatsPerBar_ + beat) * beat_, gain);
    }
    // One hit per "x" (loud) or "o" (soft) of `pattern`, a step being `stepBeats` long.
    template <typename Hit>
    void Pattern(std::string_view pattern, int bar, double stepBeats, float gain, Hit hit) {
        for (std::size_t step = 0; step < pattern.size(); ++step) {
            const char c = pattern[step];
            // `hit` is called anew for each stroke, so drums that use the Rng vary from hit to
            // hit; other characters are rests and call nothing. With half-beat steps, "o.x.o."
            // plays soft, loud, soft on beats 0, 1 and 2.
            if (c == 'x' || c == 'o') Play(hit(), bar, static_cast<double>(step) * stepBeats, c == 'x' ? gain : gain * 0.45f);
        }
    }

private:
    double beat_ = 0.5;
    int bars_ = 8;
    int beatsPerBar_ = 4;
    Track track_;
};

// A melody note before it has a pitch or a tempo: `degree` goes through Key::Hz, and `beat` and
// `length` are multiplied by the score's beat when it is played.
struct Note {
    int bar = 0;
    double beat = 0.0;
    double length = 1.0;  // beats
    int degree = 0;
};

// Where a note starts within its bar and how long it lasts, both in beats.
struct Onset {
    double beat = 0.0;
    double length = 1.0;
};

// A melody over `chords` (the chord degree of each bar) with the rhythm `rhythm` in every bar.
// It moves mostly by step and lands on chord tones on the beat; after the first `motifBars`
// bars it repeats its opening shifted onto the new chords, and the last bar comes home to the
// tonic so that the loop closes.
std::vector<Note> Melody(Rng& rng, const std::vector<int>& chords, const std::vector<std::vector<Onset>>& rhythm,
                         int low, int high, int motifBars) {
    // Searches only low to high, so a tone it finds is in range; any three neighbouring degrees
    // include one. On a tie the lower wins, as the comparison is strict: for chord 0 and target 8,
    // both 7 and 9 are one away and 7 is taken.
    auto nearestChordTone = [&](int chord, int target) {
        int best = target;
        int bestDistance = 100;
        for (int d = low; d <= high; ++d) {
            // The second modulo keeps the interval within 0 to 6 when d lies below the chord:
            // degree 4 against chord 5 gives 6, not -1.
            const int interval = ((d - chord) % 7 + 7) % 7;
            if (interval != 0 && interval != 2 && interval != 4) continue;
            if (std::abs(d - target) < bestDistance) {
                best = d;
                bestDistance = std::abs(d - target);
            }
        }
        return best;
    };
    std::vector<Note> notes;
    std::vector<std::vector<int>> barDegrees;
    int degree = (low + high) / 2;
    const int bars = static_cast<int>(chords.size());
    for (int bar = 0; bar < bars; ++bar) {
        const std::vector<Onset>& onsets = rhythm[static_cast<std::size_t>(bar) % rhythm.size()];
        std::vector<int> degrees;
        for (std::size_t k = 0; k < onsets.size(); ++k) {
            // The exact comparison works because the rhythms use quarter-beat multiples, which
            // floating point holds exactly.
            const bool strong = std::fmod(onsets[k].beat, 1.0) == 0.0;
            // This case comes first so that the closing note is not overruled by the echo of an
            // earlier bar.
            if (bar == bars - 1 && k + 1 == onsets.size()) {
                degree = nearestChordTone(0, degree);
                const int tonic = ((degree % 7) + 7) % 7;
                // A third drops two degrees and a fifth rises three, the shorter way to a tonic:
                // both 9 and 4 become 7.
                if (tonic != 0) degree -= tonic <= 3 ? tonic : tonic - 7;
            } else if (bar >= motifBars && k < barDegrees[static_cast<std::size_t>(bar - motifBars)].size()) {
                // Shifts the earlier note by the distance between the two chords. In the menu, bar
                // 5 on chord 2 echoes bar 1 on chord 5, so a 12 becomes 9.
                const int echo = barDegrees[static_cast<std::size_t>(bar - motifBars)][k] + chords[static_cast<std::size_t>(bar)] -
                                 chords[static_cast<std::size_t>(bar - motifBars)];
                // Snapping again on the beat brings a note shifted out of range back to a chord
                // tone, where clamping alone might leave it on any degree at the edge.
                degree = strong ? nearestChordTone(chords[static_cast<std::size_t>(bar)], echo) : echo;
            } else if (strong) {
                degree = nearestChordTone(chords[static_cast<std::size_t>(bar)], degree + rng.Int(-2, 3));
            } else {
                degree += rng.Uniform() < 0.5f ? -1 : 1;
            }
            // The clamped degree is what gets stored and carried on, so the next step starts from
            // the note that is heard.
            degree = std::clamp(degree, low, high);
            degrees.push_back(degree);
            notes.push_back({bar, onsets[k].beat, onsets[k].length, degree});
        }
        barDegrees.push_back(std::move(degrees));
    }
    return notes;
}

// Call this once, after the last Play: a sound mixed in later would miss the reverb. Levelling
// follows the reverb because the reverb adds to the samples and so changes their peak.
void Finish(Score& score, float roomSize, float wet) {
    Track& track = score.track();
    Reverb(roomSize, 0.5f).Apply(track, wet);
    track.Normalize(0.8f);
    track.SoftLimit(0.85f);
}

// Calm: a lullaby in 3/4, plucked arpeggios and a soft bell tune over warm pads.
Track MainMenu(Rng& rng) {
    Score score(72.0, 8, 3);
    const Key key{65, kMajor};  // F major
    const std::vector<int> chords{0, 5, 3, 4, 0, 2, 3, 4};
    for (int bar = 0; bar < score.bars(); ++bar) {
        const int chord = chords[static_cast<std::size_t>(bar)];
        score.Play(Instruments::Pad(key.Triad(chord, -1), 3.0 * score.beat(), 1300.0, 0.6), bar, 0.0, 0.3f);
        score.Play(Instruments::Bass(key.Hz(chord, -2), 2.6 * score.beat(), 400.0), bar, 0.0, 0.28f);
        // Root, third, fifth, octave and back down; six half-beat steps fill the three-beat bar.
        const int arpeggio[] = {0, 2, 4, 7, 4, 2};
        for (int k = 0; k < 6; ++k) {
            score.Play(Instruments::Pluck(rng, key.Hz(chord + arpeggio[k]), 0.45 * score.beat()), bar, 0.5 * k, 0.7f);
        }
        score.Pattern("o.x.o.", bar, 0.5, 0.05f, [&] { return Instruments::Shaker(rng); });
    }
    const std::vector<std::vector<Onset>> rhythm{{{0.0, 2.0}, {2.0, 1.0}}, {{0.0, 1.5}, {1.5, 0.5}, {2.0, 1.0}}};
    // Degrees 7 to 14 keep the tune in the octave above the tonic, MIDI 77 to 89, clear of the
    // pads an octave below it.
    for (const Note& n : Melody(rng, chords, rhythm, 7, 14, 4)) {
        score.Play(Instruments::Bell(key.Hz(n.degree), n.length * score.beat()), n.bar, n.beat, 0.16f);
    }
    Finish(score, 0.85f, 0.35f);
    // track() returns a reference, so without the move the samples would be copied. The score is
    // not used again.
    return std::move(score.track());
}

// Marching: snare cadences, a bass drum on the beat, a heroic horn tune and staccato brass.
Track ModeDual(Rng& rng) {
    Score score(120.0, 10, 4);
    const Key key{62, kMajor};  // D major
    const std::vector<int> chords{0, 3, 4, 0, 5, 3, 4, 0, 3, 4};
    for (int bar = 0; bar < score.bars(); ++bar) {
        const int chord = chords[static_cast<std::size_t>(bar)];
        score.Play(Instruments::Pad(key.Triad(chord, -1), 4.0 * score.beat(), 1100.0, 0.2), bar, 0.0, 0.14f);
        for (int beat = 0; beat < 4; ++beat) {
            // The bass alternates root and fifth, and the brass chords below answer on beats 1 and
            // 3, counted from 0.
            score.Play(Instruments::Bass(key.Hz(beat % 2 == 0 ? chord : chord + 4, -2), 0.5 * score.beat()), bar, beat, 0.4f);
            for (double hz : key.Triad(chord, -1)) {
                if (beat % 2 == 1) score.Play(Instruments::Brass(hz, 0.3 * score.beat(), 0.6f, 0.01), bar, beat, 0.1f);
            }
        }
        score.Pattern("x.......x.......", bar, 0.25, 0.55f, [] { return Instruments::Kick(); });
        // The busier snare fill closes each phrase of the 4 + 4 + 2 bars; the crash opens each
        // one, in bars 0, 4 and 8.
        const bool turn = bar == score.bars() - 1 || bar == 3 || bar == 7;
        score.Pattern(turn ? "x..ox.o.xoxoxxxx" : "x..ox.o.x..ox.oo", bar, 0.25, 0.3f, [&] { return Instruments::Snare(rng); });
        if (bar % 4 == 0) score.Play(Instruments::Crash(rng), bar, 0.0, 0.12f);
    }
    const std::vector<std::vector<Onset>> rhythm{
        {{0.0, 0.75}, {0.75, 0.25}, {1.0, 1.0}, {2.0, 0.75}, {2.75, 0.25}, {3.0, 1.0}},
        {{0.0, 1.5}, {1.5, 0.5}, {2.0, 2.0}},
    };
    for (const Note& n : Melody(rng, chords, rhythm, 4, 11, 4)) {
        score.Play(Instruments::Brass(key.Hz(n.degree), n.length * score.beat() * 0.9), n.bar, n.beat, 0.3f);
    }
    Finish(score, 0.6f, 0.2f);
    return std::move(score.track());
}

// Tense: a restless string ostinato over a heartbeat drum and a held, dark chord.
Track ModeDefense(Rng& rng) {
    Score score(96.0, 8, 4);
    const Key key{57, kHarmonicMinor};  // A minor
    const std::vector<int> chords{0, 0, 5, 4, 0, 3, 5, 4};
    for (int bar = 0; bar < score.bars(); ++bar) {
        const int chord = chords[static_cast<std::size_t>(bar)];
        std::vector<double> held = key.Triad(chord, 0);
        held.push_back(key.Hz(chord + 1, 0) * 0.5);  // a rubbing second underneath keeps it uneasy
        score.Play(Instruments::Pad(held, 4.0 * score.beat(), 900.0, 0.8), bar, 0.0, 0.18f);
        score.Play(Instruments::Bass(key.Hz(chord, -2), 3.8 * score.beat(), 300.0), bar, 0.0, 0.35f);
        const int figure[] = {0, 4, 2, 4};
        for (int step = 0; step < 16; ++step) {
            // The second group of four lifts all but its first note by one degree, giving 0 4 2 4
            // 0 5 3 5 twice a bar.
            const int degree = step % 8 < 4 ? figure[step % 4] : figure[step % 4] + (step % 4 == 0 ? 0 : 1);
            score.Play(Instruments::Staccato(key.Hz(chord + degree, -1), 0.18 * score.beat()), bar, 0.25 * step,
                       step % 4 == 0 ? 0.45f : 0.32f);
        }
        // 55 Hz is the key's tonic two octaves down, and it stays put while the chords change.
        score.Pattern("x..o....x..o....", bar, 0.25, 0.35f, [&] { return Instruments::Timpani(rng, 55.0, 0.35); });
        score.Pattern("o.x.o.x.o.x.o.x.", bar, 0.25, 0.1f, [&] { return Instruments::Hat(rng, false); });
        if (bar % 2 == 1) {
            // The attack of 0.6 s takes up over half of the 1.125 s hold, so the horn swells
            // instead of striking.
            score.Play(Instruments::Brass(key.Hz(chord, -1), 1.8 * score.beat(), 0.5f, 0.6), bar, 2.0, 0.2f);
        }
    }
    Finish(score, 0.7f, 0.25f);
    return std::move(score.track());
}

// Driving: four on the floor, a pumping octave bass, chugging power chords and a horn line.
Track Attack(Rng& rng) {
    Score score(144.0, 12, 4);
    const Key key{64, kNaturalMinor};  // E minor
    const std::vector<int> chords{0, 6, 5, 6, 0, 6, 5, 6, 3, 5, 6, 6};
    for (int bar = 0; bar < score.bars(); ++bar) {
        const int chord = chords[static_cast<std::size_t>(bar)];
        for (int step = 0; step < 8; ++step) {
            // Odd steps jump up an octave: on chord 0 the bass alternates between MIDI 28 and 40.
            score.Play(Instruments::Bass(key.Hz(chord, -3 + step % 2), 0.4 * score.beat(), 900.0), bar, 0.5 * step, 0.4f);
            // Accents on steps 0, 3 and 6 group the eight half-beats as 3 + 3 + 2 against the even
            // kick. Accented chords are held 0.45 beat, the others 0.15.
            const bool accent = step == 0 || step == 3 || step == 6;
            score.Play(Instruments::PowerChord(key.Hz(chord, -2), (accent ? 0.9 : 0.3) * 0.5 * score.beat()), bar, 0.5 * step,
                       accent ? 0.22f : 0.13f);
        }
        score.Pattern("x...x...x...x...", bar, 0.25, 0.6f, [] { return Instruments::Kick(); });
        score.Pattern("....x.......x..o", bar, 0.25, 0.4f, [&] { return Instruments::Snare(rng); });
        score.Pattern("oxoxoxoxoxoxoxox", bar, 0.25, 0.09f, [&] { return Instruments::Hat(rng, false); });
        if (bar % 4 == 0) score.Play(Instruments::Crash(rng), bar, 0.0, 0.15f);
    }
    const std::vector<std::vector<Onset>> rhythm{
        {{0.0, 0.5}, {0.5, 0.5}, {1.0, 1.0}, {2.5, 0.5}, {3.0, 1.0}},
        {{0.0, 1.5}, {1.5, 0.5}, {2.0, 0.5}, {2.5, 0.5}, {3.0, 0.5}, {3.5, 0.5}},
    };
    for (const Note& n : Melody(rng, chords, rhythm, 5, 12, 4)) {
        // Bars 0, 1, 4 and 5 are silent, and from bar 8 on the horns play throughout. The skipping
        // is done here and not in Melody because later bars echo the unheard ones: bar 8 is built
        // on bar 4.
        if (n.bar % 4 < 2 && n.bar < 8) continue;  // the horns answer every other pair of bars
        score.Play(Instruments::Brass(key.Hz(n.degree), n.length * score.beat() * 0.85, 1.2f, 0.01), n.bar, n.beat, 0.28f);
    }
    Finish(score, 0.4f, 0.12f);
    return std::move(score.track());
}

// Ominous: a low drone, timpani, a tolling bell and a slow horn call rising a semitone.
Track Reinforcements(Rng& rng) {
    Score score(72.0, 6, 4);
    const Key key{48, kPhrygian};  // C phrygian
    const std::vector<int> chords{0, 1, 0, 6, 5, 1};
    for (int bar = 0; bar < score.bars(); ++bar) {
        const int chord = chords[static_cast<std::size_t>(bar)];
        // The drone ignores the chord: tonic, fifth and octave, MIDI 36, 43 and 48, with the
        // timpani on the same 36.
        const double drone[] = {key.Hz(0, -1), key.Hz(4, -1), key.Hz(0, 0)};
        score.Play(Instruments::Pad(drone, 4.0 * score.beat(), 450.0, 1.0), bar, 0.0, 0.35f);
        score.Play(Instruments::Pad(key.Triad(chord, 1), 4.0 * score.beat(), 1000.0, 1.2), bar, 0.0, 0.12f);
        // In this scale degree 1 is just a semitone above the tonic, so the bell tolls 48 and 49
        // in turn; the horn call below ends on the same rise.
        score.Play(Instruments::Bell(key.Hz(bar % 2 == 0 ? 0 : 1, 0), 1.0), bar, 0.0, 0.22f);
        score.Pattern("x.....o.........", bar, 0.25, 0.6f, [&] { return Instruments::Timpani(rng, Synth::NoteHz(36), 0.7); });
        if (bar == score.bars() - 1) {
            // A roll of eight strokes from beat 2 to 3.75, its gain growing from 0.12 to 0.47,
            // leads back into the start of the loop.
            for (int k = 0; k < 8; ++k) {
                score.Play(Instruments::Timpani(rng, Synth::NoteHz(36), 0.4), bar, 2.0 + 0.25 * k, 0.12f + 0.05f * k);
            }
        }
        if (bar % 2 == 0) {
            score.Play(Instruments::Brass(key.Hz(0, 0), 0.9 * score.beat(), 0.5f, 0.08), bar, 1.0, 0.25f);
            score.Play(Instruments::Brass(key.Hz(0, 0), 0.4 * score.beat(), 0.5f, 0.05), bar, 2.0, 0.22f);
            score.Play(Instruments::Brass(key.Hz(1, 0), 2.2 * score.beat(), 0.6f, 0.1), bar, 2.5, 0.28f);
        }
    }
    Finish(score, 0.9f, 0.4f);
    return std::move(score.track());
}

}  // namespace

Track MusicComposer::Compose(Audio cue, std::string_view name) {
    // Seeding from the name alone makes a clip come out the same on each run, whatever else is
    // rendered before or beside it.
    Rng rng(Rng::SeedOf(name));
    switch (cue) {
        case Audio::MenuScene: return MainMenu(rng);
        case Audio::PlayingDual: return ModeDual(rng);
        case Audio::PlayingDefense: return ModeDefense(rng);
        case Audio::PlayingAttack: return Attack(rng);
        case Audio::PlayingReforce: return Reinforcements(rng);
        default: break;
    }
    std::string cueName;
    // ToString may throw for a value it has no name for. Catching that keeps the error below,
    // which also gives the number, as the one the caller sees.
    try {
        cueName = game::ToString(cue);
    } catch (const std::invalid_argument&) {
        cueName = "?";
    }
    throw std::invalid_argument(
        fmt::format("there is no music for cue {} (value {}, \"{}\")", cueName, static_cast<int>(cue), name));
}

}  // namespace sfxgen
