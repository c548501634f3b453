/*
 * Builds short sound effects by layering synthesized voices. Small helper functions turn a few
 * numbers into a Voice, which is only a recipe for a ring, thump, burst, whoosh, string or glide.
 * Mix places these recipes on a Track, where adding one renders it, and then sets the loudness of
 * the sum. Gains inside an effect therefore only balance its layers against each other, while the
 * decibel figure decides how loud the whole is.
 */
#include "Effects.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace Synth {
namespace {

using enum Wave;

// `start` is in seconds from the beginning of the effect, so layers that share a start sound as
// one blow.
struct Layer {
    double start;
    Voice voice;
};

Track Mix(std::string name, double decibels, std::initializer_list<Layer> layers) {
    Track track(std::move(name));
    for (const Layer& layer : layers) {
        track.Add(layer.start, layer.voice);
    }
    // Comes after the last layer, because the level is measured on the finished sum. Layer gains
    // such as 2.6 are possible for the same reason: the sum is scaled down afterwards.
    track.Level(decibels);
    return track;
}

/// A struck thing that rings and dies away.
Voice Ring(double gain, double pitch, double length) {
    // The decay is tied to the length, so a ring has fallen to exp(-4), about 2% of its level, by
    // its end. The fields named here have to keep the order in which Voice declares them.
    return {.gain = gain, .pitch = pitch, .length = length, .decay = 4 / length};
}

/// A falling tone: the weight of a blow.
Voice Thump(double gain, double pitch, double length) {
    // A thump at 260 Hz ends at 78 Hz.
    return {.wave = Triangle, .gain = gain, .pitch = pitch, .slide = 0.3, .length = length, .decay = 3.5 / length};
}

/// Noise that dulls as it fades: a slap when short, an explosion when long.
Voice Burst(double gain, double cutoff, double length) {
    // The cutoff falls to 15% of where it starts: 7000 Hz ends at 1050 Hz.
    return {.wave = Noise, .gain = gain, .length = length, .decay = 3.5 / length, .cutoff = cutoff, .sweep = 0.15};
}

/// Something that flies past, its hiss moving between two frequencies.
Voice Whoosh(double gain, double from, double to, double length) {
    // `sweep` is a factor, hence the quotient: from 1200 to 4200 Hz it is 3.5, and a value below 1
    // makes the hiss fall. The decay alone leaves about 14% at the end, so the final silence comes
    // from the fade in Voice::Render.
    return {.wave = Noise,
            .gain = gain,
            .length = length,
            .attack = length / 3,
            .decay = 2 / length,
            .cutoff = from,
            .sweep = to / from,
            .resonance = 0.75,
            .lowCut = 300};
}

/// A released string.
Voice Twang(double gain, double pitch, double length) {
    // The cutoff follows the pitch, so that low and high strings keep a similar colour: at 220 Hz
    // it starts at 1980 Hz and closes to 396 Hz.
    return {.wave = Saw,
            .gain = gain,
            .pitch = pitch,
            .slide = 0.8,
            .length = length,
            .decay = 4 / length,
            .cutoff = pitch * 9,
            .sweep = 0.2,
            .resonance = 0.4};
}

Voice Glide(Wave wave, double gain, double from, double to, double length) {
    // The pitch moves by equal ratios: from 520 to 980 Hz `slide` is about 1.88, and halfway the
    // tone is at 714 Hz.
    return {.wave = wave,
            .gain = gain,
            .pitch = from,
            .slide = to / from,
            .length = length,
            .decay = 2 / length,
            .cutoff = 3600};
}

}  // namespace

// Names become file names in main, so they have to differ. A track is as long as its latest-ending
// layer: in "tower_die" the burst at 0.02 s lasts 1.6 s, which gives 1.62 s.
std::vector<Track> MakeEffects() {
    // What a battle repeats many times a second is quieter than what it plays once.
    return {
        Mix("sound_click", -18, {{0, Glide(Sine, 1, 520, 980, 0.07)}, {0, Ring(0.3, 1900, 0.03)}}),
        Mix("sound_coin", -20,
            {{0, Ring(0.7, 1568, 0.1)},
             {0.045, Ring(0.7, 1976, 0.12)},
             {0.09, Ring(1, 2349, 0.3)},
             {0.09, Ring(0.15, 4698, 0.16)}}),

        Mix("sound_melee", -21,
            {{0, Whoosh(0.6, 1200, 4200, 0.07)},
             {0.04, Burst(0.7, 7000, 0.05)},
             {0.04, Ring(0.5, 1130, 0.22)},
             {0.04, Ring(0.35, 1790, 0.18)},
             {0.04, Ring(0.25, 2930, 0.12)}}),
        Mix("sound_melee_1", -21,
            {{0, Whoosh(1, 4600, 1400, 0.11)},
             {0.05, Thump(0.6, 340, 0.09)},
             {0.05, Ring(0.4, 760, 0.17)},
             {0.05, Ring(0.3, 2090, 0.14)}}),
        Mix("sound_melee_10101", -19,
            {{0, Whoosh(0.6, 600, 1500, 0.07)},
             {0.04, Thump(1, 260, 0.15)},
             {0.04, Ring(0.7, 470, 0.09)},
             {0.04, Burst(0.7, 2400, 0.04)}}),

        Mix("sound_bow", -21, {{0, Twang(1, 220, 0.17)}, {0.02, Whoosh(0.7, 3600, 1300, 0.2)}}),
        Mix("sound_bow_2", -21, {{0, Twang(1, 311, 0.12)}, {0.01, Whoosh(0.7, 1600, 4400, 0.16)}}),
        Mix("sound_bow_3", -21, {{0, Twang(0.6, 165, 0.2)}, {0, Whoosh(1.5, 2200, 700, 0.24)}}),
        Mix("sound_bow_4", -21,
            {{0, Twang(0.8, 262, 0.09)}, {0, Whoosh(1, 900, 2800, 0.18)}, {0.03, Glide(Sine, 0.12, 1900, 1200, 0.16)}}),
        Mix("sound_gun", -20,
            {{0, Burst(0.9, 6500, 0.12)}, {0.01, Thump(0.8, 300, 0.16)}, {0.03, Burst(1.5, 1900, 0.2)}}),
        Mix("sound_canon", -18, {{0, Burst(0.9, 3800, 0.1)}, {0, Thump(1, 140, 0.42)}, {0.01, Burst(2.6, 900, 0.65)}}),
        Mix("sound_laser", -21, {{0, Glide(Square, 0.4, 1900, 260, 0.22)}, {0.015, Glide(Sine, 1, 1430, 200, 0.22)}}),

        Mix("impact_flesh", -21, {{0, Thump(1, 230, 0.12)}, {0, Burst(1.3, 1700, 0.07)}}),
        Mix("impact_flesh_2", -21, {{0, Thump(1, 330, 0.09)}, {0, Burst(1, 2800, 0.05)}, {0.03, Thump(0.5, 190, 0.1)}}),
        Mix("on_dead", -20,
            {{0, Glide(Triangle, 0.8, 480, 640, 0.07)},
             {0.05, Glide(Triangle, 1, 620, 170, 0.28)},
             {0.2, Burst(0.9, 1300, 0.2)}}),
        Mix("tower_die", -17,
            {{0, Burst(0.9, 4200, 0.25)},
             {0, Thump(1, 120, 0.8)},
             {0.02, Burst(2.6, 800, 1.6)},
             {0.24, Burst(1, 2600, 0.2)},
             {0.26, Thump(0.7, 170, 0.3)},
             {0.5, Burst(0.9, 2000, 0.22)},
             {0.52, Thump(0.7, 130, 0.4)},
             {0.8, Burst(0.6, 3000, 0.12)},
             {0.96, Thump(0.35, 240, 0.12)},
             {1.14, Thump(0.2, 300, 0.1)}}),
    };
}

}  // namespace Synth
