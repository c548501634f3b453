/*
 * Composes two looping pieces of music from text. An Arrangement turns a chord progression into a
 * loop of one bar per chord, and its melody, accompaniment and drum parts are then added in
 * whatever order, since they simply sum. Melody and Accompany both read lines of steps through
 * Play, which asks an instrument for voices and puts them on the track; drums go there directly.
 * Finish sets the loudness of the whole, so it has to come last, and part gains only balance the
 * parts against each other.
 */
#include "Tunes.h"

#include <cmath>
#include <functional>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Synth {
namespace {

using enum Wave;

/// The voices that sound a pitch (in hertz) held for some seconds.
using Instrument = std::function<std::vector<Voice>(double pitch, double held)>;

constexpr std::size_t BeatsPerBar = 4;
constexpr std::size_t MelodyStepsPerBar = 8;

std::vector<Voice> Flute(double pitch, double held) {
    return {{.wave = Triangle, .pitch = pitch, .length = held, .attack = 0.02, .decay = 1.2, .vibrato = 0.004},
            {.wave = Square, .gain = 0.2, .pitch = pitch, .length = held, .decay = 5, .cutoff = 2600}};
}

std::vector<Voice> Horn(double pitch, double held) {
    const Voice first{.wave = Saw,
                      .pitch = pitch,
                      .length = held,
                      .attack = 0.015,
                      .decay = 1,
                      .cutoff = 3200,
                      .sweep = 0.6,
                      .vibrato = 0.004};
    Voice second = first;
    second.gain = 0.45;
    second.pitch *= 0.502;  // An octave down and slightly sharp, to sound like two players.
    return {first, second};
}

// Struck bars ring for their own time, so the length of the written note is ignored. The short
// second voice, two octaves up, is the knock of the mallet.
std::vector<Voice> Marimba(double pitch, double /*held*/) {
    return {{.pitch = pitch, .length = 0.45, .decay = 9},
            {.gain = 0.3, .pitch = pitch * 4, .length = 0.12, .decay = 35}};
}

std::vector<Voice> Pluck(double pitch, double held) {
    // The extra 0.04 s lets the fade-out, which lies inside the length, overlap the next note
    // instead of leaving a gap.
    return {{.wave = Saw, .pitch = pitch, .length = held + 0.04, .decay = 10, .cutoff = 2800, .sweep = 0.3}};
}

std::vector<Voice> Strings(double pitch, double held) {
    // No decay, so the level holds until the fade. The slow attack and the extra 0.05 s blend one
    // chord into the next.
    return {{.wave = Saw, .pitch = pitch, .length = held + 0.05, .attack = 0.2, .cutoff = 1100, .vibrato = 0.003}};
}

std::vector<Voice> Bass(double pitch, double held) {
    return {{.pitch = pitch, .length = held, .attack = 0.005, .decay = 3},
            {.wave = Saw, .gain = 0.6, .pitch = pitch, .length = held, .decay = 4, .cutoff = 1100, .sweep = 0.35}};
}

// The gains are left at their default here, as Drum overwrites them with each stroke.
constexpr Voice Kick{.pitch = 150, .slide = 0.25, .length = 0.16, .decay = 16};
constexpr Voice Tom{.wave = Triangle, .pitch = 190, .slide = 0.55, .length = 0.22, .decay = 14};
constexpr Voice Snare{.wave = Noise, .length = 0.16, .decay = 24, .cutoff = 5500, .sweep = 0.6, .lowCut = 250};
constexpr Voice Shaker{.wave = Noise, .length = 0.06, .attack = 0.006, .decay = 55, .cutoff = 12000, .lowCut = 7000};
constexpr Voice Cymbal{.wave = Noise, .length = 1.4, .attack = 0.005, .decay = 3.2, .cutoff = 10000, .lowCut = 4000};

// Line breaks count as spaces, so the note tables can be laid out in bars without changing what is
// played.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

/// The pitch of a note such as "A4", "C#5" or "Bb2".
double Pitch(const std::string& note) {
    // The position in the string is the number of semitones above C: D is at 2, E at 4, F at 5 and
    // B at 11. The gaps stand for the black keys.
    const std::size_t letter = std::string_view("C D EF G A B").find(note.front());
    if (letter == std::string_view::npos) {
        throw std::runtime_error("not a note: " + note);
    }
    const int accidental = (note[1] == '#' ? 1 : 0) - (note[1] == 'b' ? 1 : 0);
    // The octave is the last character, so it has to be a single digit. For "Bb2" this is 11 - 1 -
    // 24 = -14.
    const int aboveC4 = static_cast<int>(letter) + accidental + 12 * (note.back() - '4');
    // A4, the reference at 440 Hz, lies 9 semitones above C4. "Bb2" is thus 23 below it, at about
    // 116.5 Hz.
    return 440 * std::exp2((aboveC4 - 9) / 12.0);
}

/// A loop being arranged over one chord a bar. A chord is its root note, with "m" added for minor: "A2m".
/// In every line of steps, "-" holds the note before it and "." is a rest.
class Arrangement {
public:
    Arrangement(const std::string& name, double beatsPerMinute, const std::string& progression)
        : chords(Words(progression)),
          barSeconds(BeatsPerBar * 60 / beatsPerMinute),
          track(name, Start(chords.size())) {}

    /// Plays eighth notes, given by name, through the whole loop, with a soft echo.
    void Melody(const Instrument& instrument, double gain, const std::string& notes) {
        const std::vector<std::string> steps = Words(notes);
        // Checked because a missing or extra step would shift all the notes after it against the
        // chords. 16 chords need 128 steps, with "-" and "." counted too.
        if (steps.size() != chords.size() * MelodyStepsPerBar) {
            throw std::runtime_error(track.Name() + ": the melody is not as long as the chords");
        }
        const double step = barSeconds / MelodyStepsPerBar;
        Play(instrument, gain, 0, step, steps, Pitch);
        // The echo comes one and a half steps late, between the eighths: 0.3 s at 150 beats per
        // minute. What falls past the end wraps to the start of the loop.
        Play(instrument, gain * 0.18, 1.5 * step, step, steps, Pitch);
    }

    /// Plays a one-bar figure on every chord. A number counts chord tones up from the root: 3 is its octave.
    void Accompany(const Instrument& instrument, double gain, const std::string& figure) {
        const std::vector<std::string> steps = Words(figure);
        for (std::size_t bar = 0; bar < chords.size(); ++bar) {
            const std::string& chord = chords[bar];
            // "A2m" is cut to "A2". Without an "m", find gives npos and the whole name is kept.
            const double root = Pitch(chord.substr(0, chord.find('m')));
            // Semitones of the root, third and fifth; the third is 3 in minor and 4 in major.
            const int triad[] = {0, chord.ends_with('m') ? 3 : 4, 7};
            const auto pitchOf = [&](const std::string& word) {
                const int tone = std::stoi(word);
                // Tone 5 is the fifth (5 % 3 = 2) one octave up (5 / 3 = 1), so 7 + 12 = 19
                // semitones. Tones must not be negative, as they index the triad.
                const int semitones = triad[tone % 3] + 12 * (tone / 3);
                return root * std::exp2(semitones / 12.0);
            };
            // The steps share the bar evenly, so 8 of them are eighths, 16 are sixteenths and a
            // single one fills the bar. As Play sees one bar at a time, "-" cannot hold a note
            // into the next.
            Play(instrument, gain, Start(bar), barSeconds / static_cast<double>(steps.size()), steps, pitchOf);
        }
    }

    /// Plays a bar of drum strokes ("X" hard, "x" soft) in bar `first`, from 0, and then every `every` bars.
    void Drum(Voice drum, double gain, std::string_view strokes, std::size_t first = 0, std::size_t every = 1) {
        // `every` has to be at least 1 for the loop to advance. In 16 bars, a `first` of 7 and an
        // `every` of 8 play in bars 7 and 15.
        for (std::size_t bar = first; bar < chords.size(); bar += every) {
            for (std::size_t i = 0; i < strokes.size(); ++i) {
                if (strokes[i] != '.') {
                    // `drum` is a copy, so the kit itself keeps its values.
                    drum.gain = strokes[i] == 'X' ? gain : gain / 2;
                    const double offset = barSeconds * static_cast<double>(i) / static_cast<double>(strokes.size());
                    track.Add(Start(bar) + offset, drum);
                }
            }
        }
    }

    Track Finish(double decibels) {
        track.Level(decibels);
        return track;
    }

private:
    double Start(std::size_t bar) const { return barSeconds * static_cast<double>(bar); }

    // Adds one line of steps, beginning at `start` seconds with `step` seconds for each. `pitchOf`
    // is only called for words that begin a note, so it never sees "-" or ".".
    void Play(const Instrument& instrument, double gain, double start, double step,
              const std::vector<std::string>& steps, const std::function<double(const std::string&)>& pitchOf) {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (steps[i] == "-" || steps[i] == ".") {
                continue;
            }
            std::size_t end = i + 1;
            // Measures the note by the holds after it: in "E5 - G5" the first note lasts two steps
            // and the second one.
            while (end < steps.size() && steps[end] == "-") {
                ++end;
            }
            for (Voice voice : instrument(pitchOf(steps[i]), step * static_cast<double>(end - i))) {
                // Multiplies rather than replaces, so that the balance between an instrument's own
                // voices survives.
                voice.gain *= gain;
                track.Add(start + step * static_cast<double>(i), voice);
            }
        }
    }

    // The order of these three matters: members are initialised as declared, and the length of
    // `track` is worked out from `chords` and `barSeconds`.
    std::vector<std::string> chords;
    double barSeconds;
    Track track;
};

Track MenuTheme() {
    // A bar is 240 / 112, about 2.14 s, so the 16 chords make a loop of about 34.3 s.
    Arrangement tune("sound_music_main", 112, "C3 G2 A2m F2  C3 E2m F2 G2  F2 G2 E2m A2m  D3m G2 C3 G2");
    tune.Melody(Flute, 1, R"(
        E5 -  G5 E5 C5 -  D5 E5    D5 -  -  B4 G4 -  B4 D5    C5 -  E5 C5 A4 -  B4 C5    A5 -  G5 F5 G5 -  -  .
        E5 -  G5 E5 C6 -  B5 A5    G5 -  E5 -  B4 -  E5 G5    A5 -  F5 A5 G5 F5 E5 F5    D5 -  -  -  .  G4 A4 B4
        C5 F5 A5 -  A5 -  G5 F5    B4 D5 G5 -  G5 -  F5 D5    E5 G5 B5 -  B5 -  A5 G5    A5 -  E5 -  C5 -  -  .
        D5 F5 A5 -  F5 -  E5 D5    G5 -  B5 -  D6 -  B5 G5    C6 -  G5 E5 C5 -  -  .     .  G4 B4 D5 G5 -  F5 D5
    )");
    tune.Accompany(Bass, 0.7, "0 - . 0 2 - 0 .");
    tune.Accompany(Marimba, 0.4, ". 5 6 5 . 5 7 6");
    tune.Accompany(Pluck, 0.3, ". . 4 . . . 4 .");
    // A figure sounds one tone at a time, so a held chord takes one call per tone: here the third
    // and the fifth, an octave up.
    tune.Accompany(Strings, 0.12, "4");
    tune.Accompany(Strings, 0.12, "5");
    tune.Drum(Kick, 0.9, "X..xX...");
    tune.Drum(Snare, 0.55, "..X...X.");
    tune.Drum(Shaker, 0.3, "x.X.x.Xxx.X.x.Xx");
    tune.Drum(Tom, 0.6, "..........xx.xXX", 7, 8);
    // This is 8 dB below the quietest effects, which are set to -21.
    return tune.Finish(-29);
}

Track BattleTheme() {
    // 24 bars of 1.6 s each make a loop of 38.4 s.
    Arrangement tune("sound_music_battle", 150, R"(
        D2m D2m Bb1 C2   D2m F2 G2m A1
        Bb1 C2  F2  D2m  G2m Bb1 A1 A1
        D2m D2m Bb1 C2   G2m A1 D2m A1
    )");
    tune.Melody(Horn, 0.9, R"(
        D5 -  -  A4 D5 E5 F5 -     E5 D5 -  A4 -  -  .  A4    Bb4 - -  D5 F5 -  D5 F5    G5 -  -  E5 C5 -  -  .
        D5 -  -  A4 D5 E5 F5 -     A5 -  -  F5 C5 -  F5 A5    G5 -  -  F5 D5 -  E5 F5    E5 -  -  -  C#5 - A4 .
        F5 -  -  -  -  -  D5 F5    G5 -  -  -  -  -  E5 G5    A5 -  -  C6 A5 -  G5 F5    D5 -  -  -  -  .  D5 F5
        G5 -  -  Bb5 G5 - D5 -     F5 -  -  Bb5 F5 - D5 -     E5 -  E5 E5 A5 -  E5 -     C#5 - E5 -  A5 -  -  .
        D5 -  -  A4 D5 E5 F5 -     A5 -  F5 A5 D6 -  -  .     Bb5 - -  A5 F5 -  D5 F5    G5 -  -  E5 C5 -  E5 G5
        Bb5 - -  A5 G5 -  F5 G5    A5 -  -  G5 E5 -  C#5 E5   D5 -  -  -  -  -  .  .     .  A4 A4 .  A4 B4 C#5 -
    )");
    tune.Accompany(Bass, 0.75, "0 0 3 0 0 3 0 2");
    tune.Accompany(Pluck, 0.4, "6 . 6 6 8 . 6 6 7 . 6 6 8 . 7 .");
    tune.Accompany(Strings, 0.14, "5");
    // Tone 7 is the third, two octaves up.
    tune.Accompany(Strings, 0.14, "7");
    tune.Drum(Kick, 1.1, "X...X...X..xX...");
    tune.Drum(Snare, 0.95, "....X.......X..x");
    tune.Drum(Shaker, 0.35, "x.Xxx.Xxx.Xxx.Xx");
    // A fill in the last bar of each group of four.
    tune.Drum(Tom, 0.8, "........X.xxX.XX", 3, 4);
    tune.Drum(Cymbal, 0.3, "X", 0, 8);
    return tune.Finish(-29);
}

}  // namespace

std::vector<Track> MakeTunes() {
    return {MenuTheme(), BattleTheme()};
}

}  // namespace Synth
