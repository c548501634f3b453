#pragma once

#include <vector>

namespace Synth {

constexpr int SampleRate = 44100;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// One oscillator through a low-pass filter and an envelope. Every note, drum and effect is a few of these.
struct Voice {
    Wave wave = Wave::Sine;
    double gain = 1;
    double pitch = 440;     ///< Hertz.
    double slide = 1;       ///< What the pitch has been multiplied by at the end.
    double length = 0.2;    ///< Seconds, including the fade to silence.
    double attack = 0.002;  ///< Seconds to full level.
    double decay = 0;       ///< How fast the level falls, per second; 0 sustains.
    double cutoff = 9000;   ///< Hertz.
    double sweep = 1;       ///< What the cutoff has been multiplied by at the end.
    double resonance = 0;   ///< From 0 to just under 1: how much the filter rings.
    double lowCut = 20;     ///< Hertz below which the sound is thinned out.
    double vibrato = 0;     ///< Depth, as a share of the pitch.

    /// The same voice always gives the same samples, noise included.
    std::vector<double> Render() const;
};

}  // namespace Synth
